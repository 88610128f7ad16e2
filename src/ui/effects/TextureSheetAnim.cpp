/*
 * Shows one cell of a sheet by scaling the material's texture to a cell and shifting it. OnFrame
 * counts time and advances the index, which SetIndex turns into an offset. The material comes from
 * the subclass at first use and is then kept.
 */
#include "ui/effects/TextureSheetAnim.h"

#include "platform/content/Fields.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"

namespace ember {

void TextureSheetAnim::Describe(Fields<TextureSheetAnim>& fields) {
    fields.Add("row", &TextureSheetAnim::m_Row);
    fields.Add("col", &TextureSheetAnim::m_Col);
    fields.Add("AnimBeginIndex", &TextureSheetAnim::AnimBeginIndex);
    fields.Add("AnimEndIndex", &TextureSheetAnim::AnimEndIndex);
    fields.Add("fps", &TextureSheetAnim::fps);
}

const Asset<Material>& TextureSheetAnim::renderMat() {
    if (!m_RenderMat)
        m_RenderMat = GetRenderingMaterial();
    return m_RenderMat;
}

void TextureSheetAnim::setRow(int rows) {
    if (std::exchange(m_Row, rows) != rows)
        ApplyTiling();
}

void TextureSheetAnim::setCol(int columns) {
    if (std::exchange(m_Col, columns) != columns)
        ApplyTiling();
}

void TextureSheetAnim::setCurIndex(int index) {
    if (index == m_CurIndex)
        return;
    // In a loop from 4 to 8, index 8 wraps to 4.
    m_CurIndex = ClampIndex(index, AnimBeginIndex, AnimEndIndex);
    SetIndex(m_CurIndex);
}

Vec2 TextureSheetAnim::GetOffsetWithIndex(int index) const {
    const int columns = std::max(m_Col, 1);
    // Offsets count rows from the bottom, so the row is flipped. With 4 columns and 2 rows, frame
    // 5 is at (0.25, 0).
    return tiling() * Vec2(index % columns, m_Row - 1 - index / columns);
}

void TextureSheetAnim::SetIndex(int index) {
    if (renderMat())
        m_RenderMat->textureOffset = GetOffsetWithIndex(index);
}

void TextureSheetAnim::ApplyTiling() {
    if (renderMat())
        m_RenderMat->textureScale = tiling();
}

void TextureSheetAnim::OnStart() {
    ApplyTiling();
    StartAnim();
}

void TextureSheetAnim::OnFrame() {
    if (!PlayAnim)
        return;
    timer += Time::deltaTime();
    if (timer > timePerFrame()) {
        // At most one step is made per update, so a slow update skips no frames.
        timer = 0;
        setCurIndex(m_CurIndex + 1);
    }
}

REGISTER_COMPONENT(ImageSheetAnim);

void ImageSheetAnim::OnCreate() {
    m_Image = Get<Image>();
}

Asset<Material> ImageSheetAnim::GetRenderingMaterial() {
    return m_Image ? m_Image->material() : nullptr;
}

}  // namespace ember
