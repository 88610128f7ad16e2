/*
 * Simulates particles and hands them over for drawing as quads or as small meshes. Begin arms an
 * emission; each late frame then moves the living particles first and lets Advance emit new ones,
 * so a newborn is first shown where it was born. Local particles are kept in the object's space
 * and the others in the world's, which decides whether drawing still has to apply the object's
 * matrix and scale. Move rebuilds m_Bounds, Emit widens it, and drawOrder reads it. Paint serves
 * systems without a mesh, pieces those with one.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SpriteQuad.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

// Counted for each system by itself. Emit drops what goes beyond this and does not make up for it
// later.
constexpr std::size_t kMostParticles = 500;
/// An endless system rests while it is farther than this in front of the main camera, or behind it.
constexpr float kSightAhead = 80;
constexpr float kSightBehind = 10;

// Spreads the stops evenly over 0 to 1. With three stops, a fraction of 0.75 gives place 1.5,
// halfway between stops 1 and 2. At a fraction of 1 the index is already the last stop, so the min
// keeps the next one inside the list.
Color ColorAlong(const std::vector<Color>& stops, float fraction) {
    if (stops.empty())
        return kWhite;
    const float place = Clamp01(fraction) * float(stops.size() - 1);
    const auto index = std::size_t(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - float(index));
}

}  // namespace

// Borrows the reader for Vec2: x becomes min and y max. drawOrder counts on max being the larger
// end of size.
void Range::Read(const Node& node, const ReadScope& scope) {
    const Vec2 ends = ReadAs<Vec2>(node, scope);
    *this = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("playOnActivate", &ParticleSystem::playOnActivate);
    fields.Add("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    fields.Add("delay", &ParticleSystem::delay);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("burst", &ParticleSystem::burst);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("angle", &ParticleSystem::angle);
    fields.Add("box", &ParticleSystem::box);
    fields.Add("direction", &ParticleSystem::direction);
    fields.Add("local", &ParticleSystem::local);
    fields.Add("life", &ParticleSystem::life);
    fields.Add("speed", &ParticleSystem::speed);
    fields.Add("velocity", &ParticleSystem::velocity);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("orbit", &ParticleSystem::orbit);
    fields.Add("size", &ParticleSystem::size);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Add("rotation", &ParticleSystem::rotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("colors", &ParticleSystem::colors);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Add("sprite", &ParticleSystem::sprite);
    fields.Add("facing", &ParticleSystem::facing);
    fields.Add("stretch", &ParticleSystem::stretch);
    fields.Add("additive", &ParticleSystem::additive);
    fields.Add("sortingOrder", &ParticleSystem::sortingOrder);
    fields.Add("mesh", &ParticleSystem::mesh);
    fields.Add("material", &ParticleSystem::material);
    fields.Handler("Play", &ParticleSystem::Play);
    fields.Handler("Stop", &ParticleSystem::Stop);
    // Advance goes round a loop by subtracting the duration. With a duration of 0 the time would
    // stay past the end, and the burst would fire again every frame.
    fields.Check([](const ParticleSystem& system) -> std::string {
        return system.loop && system.duration <= 0 ? "a loop needs a duration" : "";
    });
}
REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->m_Emitting = false;
}

void ParticleSystem::OnActivate() {
    SetDrawn(true);
    if (playOnActivate)
        Begin();
}

void ParticleSystem::OnDeactivate() {
    SetDrawn(false);
    m_Emitting = false;
    m_Particles.clear();
}

// Does nothing while emitting, so a second Play neither restarts the clock nor repeats the burst.
// The delay is kept as negative time: with a delay of 0.5 the clock starts at -0.5, and Advance
// emits nothing until it reaches 0.
void ParticleSystem::Begin() {
    if (m_Emitting)
        return;
    m_Emitting = m_BurstDue = m_Played = true;
    m_Time = -delay;
    m_Owed = 0;
    m_Seed = World::Use<RenderScene>().NextSeed();
}

void ParticleSystem::OnLateFrame() {
    // Moving comes before emitting, so that new particles do not take a step in the frame of their
    // birth. Out of sight both are skipped, which freezes the clock and the particles in the air
    // alike.
    if (isPlaying()) {
        if (!IsOutOfSight()) {
            Move(Time::deltaTime());
            Advance(Time::deltaTime());
        }
    } else if (destroyWhenDone && m_Played) {
        // Destroying the object would cut short the systems below it, so it waits until none of
        // those found is playing. m_Played keeps a system that has not been started yet from being
        // taken for a finished one.
        if (std::ranges::none_of(GetAllInChildren<ParticleSystem>(), [](auto system) { return system->isPlaying(); }))
            Destroy(object());
    }
}

// Only an emission without an end of its own may rest; a finite one has to run on, or it would not
// finish. Depth is measured along the camera's view and widened by the size of the shape: with a
// radius of 5, a system 84 ahead still runs, since 79 is within 80, and one at 86 rests. Without a
// main camera, or with one that does not show this layer, the system keeps running.
bool ParticleSystem::IsOutOfSight() const {
    const bool endless = m_Emitting && (loop || (duration <= 0 && rate > 0));
    const Ref<Camera> camera = endless ? Camera::main() : nullptr;
    if (!camera || !camera->cullingMask.Contains(object().layer()))
        return false;
    const float ahead = Dot(transform().position() - camera->transform().position(), camera->transform().forward());
    const float reach = shape == EmitShape::Box ? Length(box) / 2 : radius;
    return ahead - reach > kSightAhead || ahead + reach < -kSightBehind;
}

void ParticleSystem::Advance(float step) {
    m_Time += step;
    if (!m_Emitting || m_Time < 0)
        return;
    // Whole particles are emitted and the fraction is carried over. At a rate of 90 and 60 frames
    // a second, 1.5 are owed each frame, so the frames emit 1 and 2 in turn.
    m_Owed += rate * step;
    const int flowing = int(m_Owed);
    m_Owed -= float(flowing);
    Emit(flowing + (std::exchange(m_BurstDue, false) ? burst : 0));

    if (loop && m_Time >= duration) {
        // Subtracting, rather than setting to 0, keeps the overshoot, so that the loops do not
        // drift: 2.01 with a duration of 2 goes on from 0.01. The burst armed here comes out at
        // the next call.
        m_Time -= duration;
        m_BurstDue = true;
    } else if (duration > 0 ? m_Time >= duration : rate <= 0) {
        // With a duration, the emission ends when the time is up. Without one, a system that has
        // no rate ends right after its burst, and one with a rate flows until Stop.
        m_Emitting = false;
    }
}

void ParticleSystem::Move(float step) {
    // Removes a particle before its age can reach its life, so age / life stays below 1 for those
    // that are left. When none is left m_Bounds keeps its old value, which Emit replaces with the
    // next birth.
    std::erase_if(m_Particles, [step](const Particle& particle) { return particle.age + step >= particle.life; });
    if (m_Particles.empty())
        return;
    // A positive gravity pulls down. In world space it is scaled with the object here; local
    // particles get the scale from the object's matrix when drawn.
    const Vec3 fall = -kUp * (gravity * step * (local ? 1 : worldScale()));
    // Exponential decay makes the loss independent of the frame rate: a drag of 1 leaves about 37%
    // of the speed after one second, however many steps that took.
    const float kept = std::exp(-drag * step);
    const Quat turn = AngleAxis(orbit * step, kUp);
    const Vec3 hub = local ? Vec3() : transform().position();
    m_Bounds = {m_Particles[0].position, m_Particles[0].position};
    for (Particle& particle : m_Particles) {
        particle.age += step;
        particle.angle += particle.spin * step;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * step;
        // Turns the position about the vertical axis through the object, in degrees a second. The
        // velocity keeps its direction.
        if (orbit != 0)
            particle.position = hub + turn * (particle.position - hub);
        m_Bounds.Include(particle.position);
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    // The shapes are worked out with up as their axis, and aim then tilts offset and heading
    // toward the direction.
    const Quat aim = FromToRotation(kUp, direction);
    for (int i = 0; i < count && m_Particles.size() < kMostParticles; ++i) {
        Vec3 heading = PickDirection();
        const Vec3 level = Normalized(Vec3(heading.x, 0, heading.z));
        Vec3 offset;
        switch (shape) {
        // The cube root spreads the particles evenly through the volume; a plain random radius
        // would crowd them at the centre.
        case EmitShape::Sphere: offset = heading * radius * std::cbrt(Pick({0, 1})); break;
        case EmitShape::Cone: {
            // The square root spreads them evenly over the base disc. The same fraction sets the
            // tilt, so the cone opens outward: with an angle of 25, a particle at the centre goes
            // straight up, one halfway out leans 12.5 degrees and one at the rim 25.
            const float out = std::sqrt(Pick({0, 1}));
            offset = level * radius * out;
            heading = kUp * std::cos(angle * out * kDegToRad) + level * std::sin(angle * out * kDegToRad);
            break;
        }
        case EmitShape::Ring:
            // Spaces one call's particles evenly: four stand at 0, 90, 180 and 270 degrees. A lone
            // particle takes a random level direction, as it would otherwise start at the same
            // point each time.
            heading = AngleAxis(360 * float(i) / float(count), kUp) * (count == 1 ? level : kRight);
            offset = heading * radius;
            break;
        case EmitShape::Box:
            // The inverse cancels the aim applied below, so the box stays in line with the
            // object's axes and only the heading follows the direction.
            offset = Inverse(aim) * (box * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})});
            heading = kUp;
            break;
        }

        Particle particle{.position = aim * offset, .velocity = aim * heading * Pick(speed), .axis = PickDirection()};
        // The lower limit keeps a life of 0 from making age / life a division by zero.
        particle.life = std::max(Pick(life), Time::kFrameTime);
        particle.size = Pick(size);
        particle.angle = Pick(rotation);
        particle.spin = Pick(spin);
        // Rounding can lift the pick to the size of the list itself; the remainder brings that
        // back to the first colour.
        if (!colors.empty())
            particle.color = colors[std::size_t(Pick({0, float(colors.size())})) % colors.size()];
        // A local particle stays in the object's space and follows it. Any other is placed in the
        // world once, here, and stays behind when the object moves on; its extra velocity is then
        // along the world's axes.
        if (local) {
            particle.velocity += velocity;
        } else {
            particle.position = transform().TransformPoint(particle.position);
            particle.velocity = (transform().rotation() * particle.velocity + velocity) * worldScale();
            particle.size *= worldScale();
        }
        // Starts the box afresh, since m_Bounds may still hold that of particles long gone.
        if (m_Particles.empty())
            m_Bounds = {particle.position, particle.position};
        m_Bounds.Include(particle.position);
        m_Particles.push_back(particle);
    }
}

// One number for an uneven scale, the cube root of its volume: (1, 2, 4) gives 2. The abs makes a
// mirrored object count like a plain one.
float ParticleSystem::worldScale() const {
    const Vec3 scale = transform().worldScale();
    return std::cbrt(std::abs(scale.x * scale.y * scale.z));
}

// A xorshift step, which would stay at 0 for ever if the seed were 0. The upper 24 bits fit a
// float exactly and give a fraction from 0 to just under 1.
float ParticleSystem::Pick(Range range) {
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    return LerpUnclamped(range.min, range.max, float(m_Seed >> 8) / float(1 << 24));
}

// An even height together with an even angle covers the sphere evenly, without crowding at the
// poles.
Vec3 ParticleSystem::PickDirection() {
    const float height = Pick({-1, 1});
    const float around = Pick({0, 2 * kPi});
    const float out = std::sqrt(1 - height * height);
    return {out * std::cos(around), height, out * std::sin(around)};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * ColorAlong(colorOverLife, particle.age / particle.life);
}

DrawOrder ParticleSystem::drawOrder() const {
    if (m_Particles.empty())
        return {.radius = 0};
    // The box holds only the centres of the particles, so the radius adds the largest size for
    // what sticks out around them.
    const Bounds reach = local ? m_Bounds.Transformed(transform().matrix()) : m_Bounds;
    return {DrawSpace::World, sortingOrder, object().layer(), reach.center(),
            Length(reach.extents()) + size.max * worldScale()};
}

void ParticleSystem::Paint(QuadList& quads, const Camera* camera) {
    if (mesh)
        return;
    const QuadStyle style{sprite ? sprite.get() : &World::Use<RenderScene>().softDisc()};
    const Vec2 picture = style.texture->size();
    // Unless the facing is Flat, the camera is read here and must not be null.
    const Quat view = facing == Facing::Flat ? AngleAxis(90, kRight) : camera->transform().rotation();
    const Mat4 space = local ? transform().matrix() : Mat4(1);
    // The size of a world particle was scaled at birth; scaling it again here would count the
    // object's scale twice.
    const float scale = local ? worldScale() : 1;

    for (const Particle& particle : m_Particles) {
        const float half = particle.size * sizeOverLife.Evaluate(particle.age / particle.life) * scale / 2;
        const Quat turn = view * AngleAxis(particle.angle, facing == Facing::Tumble ? particle.axis : kForward);
        // The size is the height, and the width follows the picture: a size of 1 with a 64 by 32
        // picture gives half sides of 1 across and 0.5 up.
        Vec3 right = turn * kRight * (half * picture.x / picture.y);
        Vec3 up = turn * kUp * half;
        if (stretch > 0) {
            // The w of 0 leaves out the object's position, as a velocity is a direction. The quad
            // is then laid along the motion as the camera sees it, in place of the particle's
            // angle, and grows by speed times stretch: a speed of 4 with a stretch of 0.1 adds 0.4
            // to its length.
            const Vec3 motion = space * Vec4(particle.velocity, 0);
            const Vec3 side = Normalized(Cross(motion, view * kForward));
            right = side * Length(right);
            up = Cross(view * kForward, side) * half + motion * (stretch / 2);
        }
        quads.Add(SpriteQuad(space * Vec4(particle.position, 1), right, up, ColorOf(particle), additive), style);
    }
}

// The pieces only point to the mesh and the material, so they must be used while those are still
// held elsewhere. Each particle turns about its own axis here, whatever the facing.
std::vector<MeshPiece> ParticleSystem::pieces() const {
    std::vector<MeshPiece> pieces;
    if (!mesh)
        return pieces;
    const Material& look = material ? *material : *World::Use<RenderScene>().defaultMaterial;
    for (const Particle& particle : m_Particles) {
        const Mat4 pose = Compose(particle.position, AngleAxis(particle.angle, particle.axis),
                                  Vec3(particle.size * sizeOverLife.Evaluate(particle.age / particle.life)));
        pieces.push_back({mesh.get(), &look, local ? transform().matrix() * pose : pose, ColorOf(particle)});
    }
    return pieces;
}

}  // namespace ember
