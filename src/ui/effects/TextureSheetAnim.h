#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

class Image;
class Material;

/// How long one frame of an animation lasts; with no frames a second, as good as for ever.
constexpr float SecondsPerFrame(int fps) {
    return fps == 0 ? 10000 : 1 / float(fps);
}

/// Plays a sprite sheet by moving the texture of a material. Frames run from the top left, row by row.
class TextureSheetAnim : public Component {
public:
    int AnimBeginIndex = 0;
    int AnimEndIndex = 0;  ///< One past the last frame of the loop.
    int fps = 0;
    bool PlayAnim = false;

    static void Describe(Fields<TextureSheetAnim>& fields);

    const Asset<Material>& renderMat();
    int row() const { return m_Row; }
    int col() const { return m_Col; }
    void setRow(int rows);
    void setCol(int columns);
    int curIndex() const { return m_CurIndex; }
    /// Wrapped into the loop.
    void setCurIndex(int index);

    float tilingX() const { return m_Col == 0 ? 1 : 1 / float(m_Col); }
    float tilingY() const { return m_Row == 0 ? 1 : 1 / float(m_Row); }
    Vec2 tiling() const { return {tilingX(), tilingY()}; }
    float timePerFrame() const { return SecondsPerFrame(fps); }
    Vec2 GetOffsetWithIndex(int index) const;
    /// Wraps an index into min up to max, unless that range is empty.
    static int ClampIndex(int index, int min, int max) { return max > min ? min + (index - min) % (max - min) : index; }

    /// Shows a frame without making it the current one.
    void SetIndex(int index);
    void StartAnim() { PlayAnim = true; }
    void StopAnim() { PlayAnim = false; }

protected:
    virtual Asset<Material> GetRenderingMaterial() = 0;
    void OnStart() override;
    void OnFrame() override;

private:
    void ApplyTiling();

    Asset<Material> m_RenderMat;
    int m_Row = 0;
    int m_Col = 0;
    int m_CurIndex = 0;
    float timer = 0;
};

/// Plays the sprite of the image on its object as a sheet.
class ImageSheetAnim : public TextureSheetAnim {
private:
    void OnCreate() override;
    Asset<Material> GetRenderingMaterial() override;

    Ref<Image> m_Image;
};

}  // namespace ember
