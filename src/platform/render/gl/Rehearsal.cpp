/*
 * Hands out a fixed list of sample draws, one for each call of NextAct. NextAct must have returned
 * an act before drawOrder or Paint is called, because both look back at m_Played - 1.
 */
#include "platform/render/gl/Rehearsal.h"

namespace ember::gl {
namespace {

Asset<Texture> Blank(int channels) {
    return Texture::FromPixels({2, 2, channels, std::vector<std::uint8_t>(std::size_t{4} * channels)});
}

}  // namespace

Rehearsal::Rehearsal()
    : m_Sprite(Texture::FromSvg(R"(<svg width="1" height="1"/>)")), m_Picture(Blank(4)), m_Field(Blank(1)) {
    m_Mesh.vertices.resize(1);
    m_Mesh.subMeshes = {{0, 0, 0}};
    m_Glass.blend = Blend::Transparent;
    m_Wax.shader = Shader::Melt;
    // The acts hold raw pointers to this object's own materials and textures, so they are valid
    // only as long as it lives.
    m_Acts = {{.material = &m_Glass, .shadowed = true},
              {.material = &m_Glass},
              {.material = &m_Wax, .shadowed = true},
              {.material = &m_Wax},
              {.texture = nullptr},
              {.texture = m_Sprite.get()},
              {.texture = m_Picture.get()},
              {.texture = m_Field.get()},
              {.texture = m_Sprite.get(), .space = DrawSpace::WorldOnTop}};
}

const Rehearsal::Act* Rehearsal::NextAct() {
    return m_Played < m_Acts.size() ? &m_Acts[m_Played++] : nullptr;
}

}  // namespace ember::gl
