#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Material.h"

#include <filesystem>
#include <vector>

namespace ember {

class Camera;
class Drawable;
class Renderer;

/// All that is running in the world and can be seen. Components enter and leave it themselves.
class RenderScene {
public:
    std::vector<Camera*> cameras;  ///< These three are in the order of activation.
    std::vector<Drawable*> drawables;
    std::vector<Environment*> environments;
    Atmosphere atmosphere;  ///< Holds while there is no Environment.
    std::vector<std::filesystem::path> requestedCaptures;
    const Asset<Material> defaultMaterial = std::make_shared<Material>();

    const std::vector<Renderer*>& renderers() const { return m_Renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// A white disc that fades toward its edge.
    const Texture& softDisc();
    /// Seeds for what only shows, so that it never touches the game's random numbers.
    std::uint32_t NextSeed() { return ++m_Seeds * 2654435761u; }

private:
    std::vector<Renderer*> m_Renderers;
    Asset<Texture> m_SoftDisc;
    std::uint32_t m_Seeds = 0;
};

}  // namespace ember
