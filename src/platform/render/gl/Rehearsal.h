#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace ember::gl {

/// A driver compiles a shader when it first draws with it, in each state anew, and that can take several frames.
/// So the kinds of thing that turn up in the middle of play are drawn beforehand, with no size, one in each picture.
class Rehearsal : public Drawable {
public:
    /// A mesh when it has a material; otherwise a quad, which the rehearsal paints itself.
    struct Act {
        const Material* material = nullptr;
        bool shadowed = false;
        const Texture* texture = nullptr;
        DrawSpace space = DrawSpace::World;
    };

    Rehearsal();
    virtual ~Rehearsal() = default;
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// Null when all have been played.
    const Act* NextAct();
    const Mesh& mesh() const { return m_Mesh; }

    DrawOrder drawOrder() const override { return {m_Acts[m_Played - 1].space}; }
    void Paint(QuadList& quads, const Camera*) override { quads.Add({}, {m_Acts[m_Played - 1].texture}); }

private:
    Mesh m_Mesh;
    Material m_Glass;
    Material m_Wax;
    Asset<Texture> m_Sprite;
    Asset<Texture> m_Picture;
    Asset<Texture> m_Field;
    std::vector<Act> m_Acts;
    std::size_t m_Played = 0;
};

}  // namespace ember::gl
