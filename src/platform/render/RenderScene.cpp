/*
 * Keeps the list of active renderers and makes the shared soft disc on first use. Each renderer
 * remembers its place in the list, so Remove can fill the gap with the last one without searching;
 * the order of the list therefore changes and carries no meaning.
 */
#include "platform/render/RenderScene.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace ember {

void RenderScene::Add(Renderer& renderer) {
    renderer.m_SceneIndex = m_Renderers.size();
    m_Renderers.push_back(&renderer);
}

// The renderer must be in the list. It may itself be the last, in which case it is put back in its
// place and then popped.
void RenderScene::Remove(Renderer& renderer) {
    Renderer* last = m_Renderers.back();
    last->m_SceneIndex = renderer.m_SceneIndex;
    m_Renderers[renderer.m_SceneIndex] = last;
    m_Renderers.pop_back();
}

const Texture& RenderScene::softDisc() {
    if (!m_SoftDisc) {
        constexpr int kSide = 64;
        Pixels disc{kSide, kSide};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Pixels 0 to 63 map to -1 to 1, so the alpha reaches 0 at the border.
                const float inside = Clamp01(1 - LengthSquared(Vec2(x, y) * (2.0f / (kSide - 1)) - 1.0f));
                disc.bytes.insert(disc.bytes.end(), {255, 255, 255, std::uint8_t(255 * inside * inside * inside)});
            }
        }
        m_SoftDisc = Texture::FromPixels(std::move(disc));
    }
    return *m_SoftDisc;
}

}  // namespace ember
