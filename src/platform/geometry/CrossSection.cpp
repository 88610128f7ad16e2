#include "platform/geometry/CrossSection.h"

#include <limits>

namespace ember {
namespace {

constexpr std::size_t kRunIndices = 3 * 16;
constexpr float kThinnestBand = 1e-6f;

/// A piece of the section's outline, in the plane's axes.
struct Edge {
    Vec2 bottom;
    Vec2 top;
    bool opens;  ///< The solid lies to its right.

    float XAt(float y) const { return Lerp(bottom.x, top.x, (y - bottom.y) / (top.y - bottom.y)); }
};

/// The solid between two edges, from a height on.
struct Span {
    const Edge* left;
    const Edge* right;
    float since;
};

/// Sweeps upward through the bands between the outline's corners. In each, the n-th edge that opens and the n-th
/// that closes bound a span, which grows for as long as those two stay partners.
template <class Emit>
void Sweep(std::vector<Edge>& edges, float lowest, float highest, Emit emit) {
    std::vector<float> levels;
    for (const Edge& edge : edges) {
        levels.push_back(std::max(edge.bottom.y, lowest));
        levels.push_back(std::min(edge.top.y, highest));
    }
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end(), [](float a, float b) { return b - a < kThinnestBand; }),
                 levels.end());
    std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.bottom.y; });

    std::vector<std::pair<float, const Edge*>> sides[2];
    std::vector<Span> spans;
    std::vector<Span> next;
    auto waiting = edges.begin();
    for (std::size_t band = 0; band + 1 < levels.size(); ++band) {
        const float middle = (levels[band] + levels[band + 1]) / 2;
        for (; waiting != edges.end() && waiting->bottom.y <= middle; ++waiting)
            sides[waiting->opens ? 0 : 1].emplace_back(0, &*waiting);
        for (auto& side : sides) {
            std::erase_if(side, [middle](const auto& entry) { return entry.second->top.y <= middle; });
            for (auto& [x, edge] : side)
                x = edge->XAt(middle);
            std::ranges::sort(side);
        }

        next.clear();
        for (std::size_t i = 0; i < std::min(sides[0].size(), sides[1].size()); ++i) {
            Span& span = next.emplace_back(Span{sides[0][i].second, sides[1][i].second, levels[band]});
            const auto old = std::ranges::find(spans, span.left, &Span::left);
            if (old != spans.end() && old->right == span.right) {
                span.since = old->since;
                spans.erase(old);
            }
        }
        for (const Span& ended : spans)
            emit(ended, levels[band]);
        spans.swap(next);
    }
    for (const Span& ended : spans)
        emit(ended, levels.back());
}

}  // namespace

std::pair<Vec3, Vec3> AxesOf(const Plane& plane) {
    const Vec3 across = Normalized(Cross(std::abs(plane.normal.z) < 0.9f ? kForward : kUp, plane.normal));
    const Vec3 along = Cross(across, plane.normal);
    return {along, across};
}

CrossSection::CrossSection(const Mesh& mesh) : m_Mesh(mesh) {
    for (const std::span<const std::uint32_t> indices : mesh.subMeshes) {
        for (std::size_t first = 0; first < indices.size(); first += kRunIndices) {
            const Vec3& start = mesh.vertices[indices[first]].position;
            Run run{indices.subspan(first, std::min(kRunIndices, indices.size() - first)), {start, start}};
            for (const std::uint32_t index : run.indices)
                run.bounds.Include(mesh.vertices[index].position);
            m_Runs.push_back(run);
        }
    }
}

std::vector<CrossSection::Trapezoid> CrossSection::At(const Plane& plane, std::span<const Vec3> spanned) const {
    const auto [xAxis, yAxis] = AxesOf(plane);
    float highest = std::numeric_limits<float>::max();
    float lowest = -highest;
    if (!spanned.empty())
        std::swap(lowest, highest);
    for (const Vec3& point : spanned) {
        lowest = std::min(lowest, Dot(point, yAxis));
        highest = std::max(highest, Dot(point, yAxis));
    }

    std::vector<Edge> edges;
    for (const Run& run : m_Runs) {
        const Vec3 middle = run.bounds.center();
        const Vec3 reach = run.bounds.extents() + kTinyLength;
        const float y = Dot(middle, yAxis);
        const float yReach = Dot(reach, glm::abs(yAxis));
        if (std::abs(plane.Height(middle)) > Dot(reach, glm::abs(plane.normal)) || y + yReach < lowest ||
            y - yReach > highest)
            continue;
        for (std::size_t first = 0; first + 2 < run.indices.size(); first += 3) {
            Vec3 corners[3];
            float heights[3];
            for (std::size_t i = 0; i < 3; ++i) {
                corners[i] = m_Mesh.vertices[run.indices[first + i]].position;
                heights[i] = plane.Height(corners[i]);
            }
            Vec2 rise;
            Vec2 fall;
            for (int from = 0, to = 1; from < 3; ++from, to = (to + 1) % 3) {
                const bool rises = heights[to] > 0;
                if (rises == (heights[from] > 0))
                    continue;
                const int low = rises ? from : to;
                const int high = rises ? to : from;
                const Vec3 point =
                    LerpUnclamped(corners[low], corners[high], CrossingShare(heights[low], heights[high]));
                (rises ? rise : fall) = {Dot(point, xAxis), Dot(point, yAxis)};
            }
            const Edge edge = rise.y < fall.y ? Edge{rise, fall, true} : Edge{fall, rise, false};
            if (edge.bottom.y < edge.top.y && edge.top.y > lowest && edge.bottom.y < highest)
                edges.push_back(edge);
        }
    }

    std::vector<Trapezoid> pieces;
    Sweep(edges, lowest, highest, [&, x = xAxis, y = yAxis](const Span& span, float until) {
        const auto corner = [&](const Edge* edge, float at) {
            return plane.normal * plane.offset + x * edge->XAt(at) + y * at;
        };
        pieces.push_back({corner(span.left, span.since), corner(span.right, span.since), corner(span.right, until),
                          corner(span.left, until)});
    });
    return pieces;
}

}  // namespace ember
