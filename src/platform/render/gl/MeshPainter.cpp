/*
 * Groups mesh draws into instanced calls. Paint() gives each draw a key of what a call must share,
 * sorts equal keys together, and writes one instance per draw in that order, so a batch's range
 * applies to entries and instances alike. The batches are then sorted by distance and passed to
 * Submit(). Entries point into the caller's draws, which must stay put until Paint() returns.
 */
#include "platform/render/gl/MeshPainter.h"

namespace ember::gl {
namespace {

constexpr GLuint kFirstInstanceAttribute = 5;
/// A software rasteriser places vertices on this thread, and its other threads fill pixels only after a flush.
constexpr int kTrianglesPerFlush = 10'000;

}  // namespace

MeshPainter::Instance MeshPainter::InstanceOf(const MeshDraw& draw) {
    const Material& material = *draw.material;
    // GLM stores columns, so transposing makes the rows addressable. The fourth row of an affine
    // matrix is 0, 0, 0, 1 and is not sent.
    const Mat4 rows = glm::transpose(draw.matrix);
    return {{rows[0], rows[1], rows[2]},
            material.color * draw.tint,
            material.emission.WithAlpha(material.gloss),
            {material.rim, material.shader == Shader::Unlit, material.fog, material.blend == Blend::Additive ? -1 : 1}};
}

void MeshPainter::Paint(std::span<const MeshDraw> draws, Program program) {
    m_Entries.clear();
    for (const MeshDraw& draw : draws) {
        const Material& material = *draw.material;
        // Other materials leave a null in the key, so draws with different ones can share a call.
        // Outside the Surface program a texture does not split batches.
        const bool ownUniforms = material.shader == Shader::Melt || (material.texture && program == Program::Surface);
        m_Entries.push_back({{draw.mesh, draw.subMesh, ownUniforms ? &material : nullptr, draw.shadowed,
                              material.doubleSided, glm::determinant(glm::mat3(draw.matrix)) < 0},
                             &draw});
    }
    // Within a key the nearest draw comes first, which the batch sort below relies on. The address
    // settles ties.
    std::ranges::sort(m_Entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.key, a.draw->distance, a.draw) < std::tie(b.key, b.draw->distance, b.draw);
    });

    m_Batches.clear();
    m_Instances.clear();
    for (const Entry& entry : m_Entries) {
        if (m_Batches.empty() || m_Entries[m_Batches.back().first].key != entry.key)
            m_Batches.push_back({m_Instances.size(), 0});
        ++m_Batches.back().count;
        m_Instances.push_back(InstanceOf(*entry.draw));
    }
    // Only the batches move. Their ranges still point at the unmoved entries and instances.
    std::ranges::sort(m_Batches, {}, [this](const Batch& batch) {
        const MeshDraw* nearest = m_Entries[batch.first].draw;
        return std::pair(nearest->distance, nearest);
    });

    Upload(GL_ARRAY_BUFFER, m_InstanceBuffer, m_Instances, GL_STREAM_DRAW);
    int flushed = m_Context.stats.triangles;
    for (const Batch& batch : m_Batches) {
        Submit(batch, program);
        // Depth draws count as shadowTriangles, so they do not bring on a flush here.
        if (!m_Context.smooth && m_Context.stats.triangles - flushed > kTrianglesPerFlush) {
            glFlush();
            flushed = m_Context.stats.triangles;
        }
    }
}

void MeshPainter::Submit(const Batch& batch, Program program) {
    const Key& key = m_Entries[batch.first].key;
    unsigned features = 0;
    if (key.shadowed)
        features |= m_Context.smooth ? kShadowed | kSoftShadows : kShadowed;
    if (key.uniforms && key.uniforms->shader == Shader::Melt)
        features |= kMelting;
    if (key.uniforms && key.uniforms->texture && program == Program::Surface) {
        features |= kTextured;
        m_Context.cache.BindTexture(*key.uniforms->texture, 0, true);
    }
    const Shaders::Linked& linked = m_Context.shaders.Use(program, features);
    if (const Material* material = key.uniforms) {
        const std::array values{Vec4(material->textureScale, material->textureOffset),
                                Vec4(Vec3(material->objectBasePos), Clamp01(material->meltRate)),
                                Vec4(std::max(material->meltHeight, kTinyLength), material->spreadPower,
                                     std::sin(material->tiltAngle * kDegToRad), 0)};
        glUniform4fv(linked.material, GLsizei(values.size()), &values[0].x);
    }
    SetEnabled(GL_CULL_FACE, !key.doubleSided);
    // A mirroring matrix, one with a negative determinant, reverses the winding, so the front face
    // must switch or culling would remove the wrong side.
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);

    glBindVertexArray(key.mesh->layout);
    // The draw call has no parameter for a first instance, so the batch's start goes into the
    // attribute offsets, set anew for each batch. This reads from m_InstanceBuffer, which must
    // still be bound since Paint() uploaded it.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        SetAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance),
                     batch.first * sizeof(Instance) + i * sizeof(Vec4));
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    const GpuMesh::Span& span = key.mesh->subMeshes[key.subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(span.count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(span.first * sizeof(std::uint32_t)), GLsizei(batch.count));

    Graphics::Stats& stats = m_Context.stats;
    // A span of 36 indices drawn for 10 instances adds 120 triangles.
    ++stats.drawCalls;
    (program == Program::Depth ? stats.shadowTriangles : stats.triangles) += int(span.count / 3 * batch.count);
}

}  // namespace ember::gl
