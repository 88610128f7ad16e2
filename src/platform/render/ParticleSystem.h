#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/math/Curve.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace ember {

/// A number, or `[min, max]` for one picked anew for each particle.
struct Range {
    float min = 0;
    float max = 0;

    void Read(const Node& node, const ReadScope& scope);
};

enum class EmitShape { Sphere, Cone, Ring, Box };
CONTENT_ENUM(EmitShape, Sphere, Cone, Ring, Box);

/// Billboard faces the camera, Flat lies level, and Tumble turns over and over like paper.
enum class Facing { Billboard, Flat, Tumble };
CONTENT_ENUM(Facing, Billboard, Flat, Tumble);

/// Sprites or small meshes that are born, fly and fade. The fields are explained in docs/content/rendering.md.
class ParticleSystem : public Component, public Drawable {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        Vec3 axis;
        float age = 0;
        float life = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
    };

    bool playOnActivate = true;
    bool destroyWhenDone = false;
    float delay = 0;
    float duration = 0;  ///< How long `rate` flows; 0 for ever. With `loop`, the time between bursts.
    bool loop = false;
    float rate = 0;
    int burst = 0;

    EmitShape shape = EmitShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    Vec3 direction{0, 1, 0};
    bool local = false;

    Range life{1, 1};
    Range speed;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    Range size{0.3f, 0.3f};
    Curve sizeOverLife = Curve::Constant(1);
    Range rotation;
    Range spin;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;

    Asset<Texture> sprite;
    Facing facing = Facing::Billboard;
    float stretch = 0;
    float additive = 0;
    int sortingOrder = 0;
    Asset<Mesh> mesh;
    Asset<Material> material;

    static void Describe(Fields<ParticleSystem>& fields);

    // These two act on the systems below this one too.
    /// Starts from the beginning, unless it is still emitting. What is in the air stays.
    void Play();
    /// Ends the emission. What is in the air lives on.
    void Stop();

    bool isEmitting() const { return m_Emitting; }
    bool isPlaying() const { return m_Emitting || !m_Particles.empty(); }
    const std::vector<Particle>& particles() const { return m_Particles; }

    DrawOrder drawOrder() const override;
    void Paint(QuadList& quads, const Camera* camera) override;
    std::vector<MeshPiece> pieces() const override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    void Begin();
    bool IsOutOfSight() const;
    void Advance(float step);
    void Move(float step);
    void Emit(int count);
    Color ColorOf(const Particle& particle) const;
    float worldScale() const;
    float Pick(Range range);
    Vec3 PickDirection();

    std::vector<Particle> m_Particles;
    Bounds m_Bounds;  ///< Of the particles' positions, in their own space.
    float m_Time = 0;
    float m_Owed = 0;  ///< The fraction of a particle that the rate has yet to emit.
    std::uint32_t m_Seed = 1;
    bool m_Emitting = false;
    bool m_BurstDue = false;
    bool m_Played = false;
};

}  // namespace ember
