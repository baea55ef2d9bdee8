#include "platform/render/gpu/static_batches.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/core/workers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/game_object.h"

namespace dentwell {
namespace {

constexpr float kCellSize = 24;  // metres
constexpr int kCellsAcrossChunk = 10;

int CellOf(float coordinate) { return FloorToInt(coordinate / kCellSize); }

int ChunkOf(int cell) { return FloorToInt(static_cast<float>(cell) / kCellsAcrossChunk); }

/// How many cells across to cut a wide mesh: a draw call costs as much as a few hundred triangles.
int CellStride(const Bounds& bounds, std::size_t triangles) {
    constexpr float kWorthACall = 200;
    const float area = bounds.Size().x * bounds.Size().z;
    const float width = std::sqrt(area * kWorthACall / static_cast<float>(std::max<std::size_t>(triangles, 1)));
    return std::max(RoundToInt(width / kCellSize), 1);
}

/// Gathers pieces of meshes in world space, with only the vertices that their triangles use.
struct MergedMesh {
    static constexpr std::uint32_t kUnused = ~0u;

    std::vector<SurfaceVertex>& vertices;
    std::vector<std::uint32_t>& indices;
    /// For each vertex of the mesh being added, its number here; all `kUnused` between additions.
    std::vector<std::uint32_t>& renumbered;
    bool keepUvs = true;

    /// Gives the bounds of what it added.
    Bounds Append(const Mesh& mesh, std::span<const std::uint32_t> corners, const Mat4& toWorld) {
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(toWorld)));
        if (renumbered.size() < mesh.positions.size()) renumbered.resize(mesh.positions.size(), kUnused);
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high = -low;
        const std::size_t first = indices.size();
        for (const std::uint32_t corner : corners) {
            if (renumbered[corner] == kUnused) {
                renumbered[corner] = static_cast<std::uint32_t>(vertices.size());
                SurfaceVertex& vertex = vertices.emplace_back(SurfaceVertex::Of(mesh, corner));
                vertex.position = toWorld * Vec4(vertex.position, 1);
                vertex.normal = Normalized(turnNormal * vertex.normal);
                if (!keepUvs) vertex.uv = {};
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
            }
            indices.push_back(renumbered[corner]);
        }
        for (const std::uint32_t corner : corners) renumbered[corner] = kUnused;
        if (glm::determinant(glm::mat3(toWorld)) < 0) {
            for (std::size_t i = first; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
        }
        return Bounds::Between(low, high);
    }
};

}  // namespace

void StaticBatches::Update() {
    // Uvs are left out where the material does not read them, until it does.
    for (auto& [key, chunk] : chunks) {
        if (chunk.uvsKept != DrawQueue::ReadsUvs(DrawQueue::OrPlain(chunk.material))) Rebuild(chunk);
    }
    const RenderScene& scene = RenderScene::Get();
    if (version == scene.StaticsVersion()) return;
    const auto& statics = scene.Statics();
    for (auto& [key, chunk] : chunks) {
        chunk.stale =
            std::erase_if(chunk.pieces, [&](const Piece& piece) { return !statics.contains(piece.ticket); }) > 0;
    }
    std::erase_if(chunks, [](const auto& item) { return item.second.pieces.empty(); });
    if (chunks.empty()) materialNumbers.clear();

    for (auto added = statics.upper_bound(version); added != statics.end(); ++added) {
        const auto& [ticket, renderer] = *added;
        const Mat4 toWorld = renderer->transform().LocalToWorld();
        if (renderer->copies.empty()) Add(ticket, *renderer, toWorld);
        for (const Mat4& copy : renderer->copies) Add(ticket, *renderer, toWorld * copy);
    }
    std::vector<Chunk*> stale;
    for (auto& [key, chunk] : chunks) {
        if (chunk.stale) stale.push_back(&chunk);
    }
    RebuildAll(stale);
    version = scene.StaticsVersion();
}

void StaticBatches::Add(std::uint64_t ticket, const MeshRenderer& renderer, const Mat4& toWorld) {
    const Asset<Mesh>& mesh = renderer.SharedMesh();
    const Bounds bounds = mesh->LocalBounds().Transformed(toWorld);
    const float radius = Length(bounds.extents);
    const float end = renderer.cullDistance > 0 ? renderer.cullDistance : DrawQueue::SpeckDistance(radius);
    if (renderer.farMesh && renderer.farDistance < end) {
        // The switch is measured to the cell of its centre, which a wide thing's edge lies well outside.
        const float change = renderer.farDistance + kCellSize * std::floor(radius / kCellSize);
        AddWhole(renderer, {ticket, {0, change, true}, mesh, 0, toWorld}, bounds.center);
        AddWhole(renderer, {ticket, {change, end}, renderer.farMesh, 0, toWorld}, bounds.center);
    } else if (radius > kCellSize) {
        AddByCell(renderer, {ticket, {0, end}, mesh, 0, toWorld});
    } else {
        AddWhole(renderer, {ticket, {0, end}, mesh, 0, toWorld}, bounds.center);
    }
}

void StaticBatches::AddWhole(const MeshRenderer& renderer, Piece piece, Vec3 centre) {
    piece.run.cellX = CellOf(centre.x);
    piece.run.cellZ = CellOf(centre.z);
    for (; piece.slot < std::ssize(piece.mesh->slots); ++piece.slot) {
        if (!piece.mesh->slots[piece.slot].empty()) Store(renderer, piece);
    }
}

void StaticBatches::AddByCell(const MeshRenderer& renderer, Piece piece) {
    const Mesh& mesh = *piece.mesh;
    for (; piece.slot < std::ssize(mesh.slots); ++piece.slot) {
        const std::vector<std::uint32_t>& corners = mesh.slots[piece.slot];
        const int stride = std::isinf(piece.run.to)
                               ? CellStride(mesh.LocalBounds().Transformed(piece.toWorld), corners.size() / 3)
                               : 1;
        const auto cellOf = [&](float coordinate) { return CellOf(coordinate / static_cast<float>(stride)) * stride; };
        std::map<std::pair<int, int>, std::vector<std::uint32_t>> cells;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 sum =
                mesh.positions[corners[i]] + mesh.positions[corners[i + 1]] + mesh.positions[corners[i + 2]];
            const Vec3 centre = piece.toWorld * Vec4(sum / 3.0f, 1);
            std::vector<std::uint32_t>& cell = cells[{cellOf(centre.x), cellOf(centre.z)}];
            cell.insert(cell.end(), &corners[i], &corners[i] + 3);
        }
        for (auto& [cell, indices] : cells) {
            std::tie(piece.run.cellX, piece.run.cellZ) = cell;
            piece.indices = std::move(indices);
            Store(renderer, piece);
        }
    }
}

void StaticBatches::Store(const MeshRenderer& renderer, Piece piece) {
    const Asset<Material>& material = renderer.GetMaterial(piece.slot);
    const int number = materialNumbers.try_emplace(material.Get(), materialNumbers.size()).first->second;
    const int layer = renderer.gameObject().Layer();
    Chunk& chunk = chunks[{number, ChunkOf(piece.run.cellX), ChunkOf(piece.run.cellZ), layer, renderer.castShadows}];
    chunk.material = material;
    chunk.layer = layer;
    chunk.castShadows = renderer.castShadows;
    chunk.pieces.push_back(std::move(piece));
    chunk.stale = true;
}

void StaticBatches::Rebuild(Chunk& chunk) {
    Chunk* const one = &chunk;
    RebuildAll(std::span(&one, 1));
}

void StaticBatches::RebuildAll(std::span<Chunk* const> stale) {
    const auto merge = [](Chunk& chunk, std::vector<std::uint32_t>& scratch) {
        std::vector<SurfaceVertex> vertices;
        std::vector<std::uint32_t> indices;
        Merge(chunk, scratch, vertices, indices);
        return GpuMesh::Pack(std::move(vertices), indices, GpuMesh::Normals::Short);
    };
    const auto send = [](Chunk& chunk, const GpuMesh::Packed& packed) {
        chunk.mesh.Upload(packed);
        chunk.stale = false;
    };
    if (stale.empty()) return;
    // Each chunk's vertices depend on its own pieces alone, so the chunks are shared out, and this thread sends each
    // as soon as it is ready, in whatever order: on a busy machine, where the helpers wait for a processor, it goes on
    // as if alone. Sending is the slower part, and a chunk's vertices stay in memory from the start of its merging
    // until it is sent, so a helper starts one only while few others' are merging or waiting: on a machine of many
    // processors, one merging on each held some 20 MB at once in the city.
    constexpr std::size_t kMostInMemory = 4;
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;  // over `ready` and `spare`
    std::condition_variable readied;
    std::condition_variable taken;
    std::vector<std::pair<Chunk*, GpuMesh::Packed>> ready;
    std::vector<std::pair<Chunk*, GpuMesh::Packed>> sending;
    std::vector<std::vector<std::uint32_t>> spare;  // the helpers' renumbering tables, between chunks
    int merging = 0;                                // by helpers, under `mutex`
    const auto sendReady = [&] {
        {
            std::unique_lock lock(mutex);
            if (ready.empty() && merging > 0) {
                readied.wait_for(lock, std::chrono::milliseconds(1), [&] { return !ready.empty(); });
            }
            std::swap(sending, ready);
        }
        taken.notify_all();
        for (const auto& [chunk, packed] : sending) send(*chunk, packed);
        sending.clear();
    };
    // This thread's own, kept from chunk to chunk: made afresh for each, they left holes between the GPU's buffers in
    // its heap, where a level's drive then grew it by some 15 MiB.
    std::vector<SurfaceVertex> callerVertices;
    std::vector<std::uint32_t> callerIndices;
    const auto mergeOne = [&](std::size_t i) {
        if (std::this_thread::get_id() == caller) {
            callerVertices.clear();
            callerIndices.clear();
            Merge(*stale[i], renumbered, callerVertices, callerIndices);
            GpuMesh::Packed packed = GpuMesh::Pack(std::move(callerVertices), callerIndices, GpuMesh::Normals::Short);
            send(*stale[i], packed);
            callerVertices = std::move(packed.vertices);
            return;
        }
        std::vector<std::uint32_t> scratch;
        {
            std::unique_lock lock(mutex);
            taken.wait(lock, [&] { return static_cast<std::size_t>(merging) + ready.size() < kMostInMemory; });
            ++merging;
            if (!spare.empty()) {
                scratch = std::move(spare.back());
                spare.pop_back();
            }
        }
        GpuMesh::Packed packed = merge(*stale[i], scratch);
        const std::scoped_lock lock(mutex);
        spare.push_back(std::move(scratch));
        ready.emplace_back(stale[i], std::move(packed));
        --merging;
        readied.notify_one();
    };
    Workers::ForLoads().ForEach(stale.size(), mergeOne, sendReady);
    sendReady();
}

void StaticBatches::Merge(Chunk& chunk, std::vector<std::uint32_t>& renumbered, std::vector<SurfaceVertex>& vertices,
                          std::vector<std::uint32_t>& indices) {
    std::ranges::stable_sort(chunk.pieces, {}, &Piece::run);
    MergedMesh merged{.vertices = vertices, .indices = indices, .renumbered = renumbered};
    chunk.uvsKept = merged.keepUvs = DrawQueue::ReadsUvs(DrawQueue::OrPlain(chunk.material));
    std::size_t corners = 0;
    for (const Piece& piece : chunk.pieces) {
        corners += piece.indices.empty() ? piece.mesh->slots[piece.slot].size() : piece.indices.size();
    }
    merged.indices.reserve(corners);
    chunk.runs.clear();
    for (const Piece& piece : chunk.pieces) {
        const auto first = static_cast<std::uint32_t>(merged.indices.size());
        const auto& corners = piece.indices.empty() ? piece.mesh->slots[piece.slot] : piece.indices;
        const Bounds bounds = merged.Append(*piece.mesh, corners, piece.toWorld);
        if (chunk.runs.empty()) chunk.bounds = bounds;
        if (chunk.runs.empty() || chunk.runs.back().key != piece.run)
            chunk.runs.push_back({piece.run, {first, 0}, bounds});
        chunk.runs.back().range.count += static_cast<std::uint32_t>(corners.size());
        chunk.runs.back().bounds.Encapsulate(bounds);
        chunk.bounds.Encapsulate(bounds);
    }
}

/// Joins the wanted runs that lie one after the other, and those with a few wanted triangles out of view between them:
/// those the rasteriser drops for less than another call would cost, and a view far out reaches many chunks.
template <class Wanted, class Take>
void StaticBatches::ForEachDraw(const Frustum& view, LayerMask layers, bool castersOnly, Wanted wanted,
                                Take take) const {
    constexpr std::uint32_t kMostCornersBridged = 3 * 120;
    for (const auto& [key, chunk] : chunks) {
        const Material& material = DrawQueue::OrPlain(chunk.material);
        if (castersOnly && (!chunk.castShadows || DrawQueue::IsBlended(material))) continue;
        if (!layers.Contains(chunk.layer) || !view.Intersects(chunk.bounds)) continue;
        SurfaceDraw draw{&chunk.mesh, {}, &material};
        draw.merged = true;
        std::uint32_t wantedUpTo = 0;  // where the wanted runs that follow the draw without a break end
        for (const Run& run : chunk.runs) {
            if (!wanted(run.key)) continue;
            const bool follows = draw.range.count > 0 && run.range.first == wantedUpTo;
            if (!view.Intersects(run.bounds)) {
                if (follows) wantedUpTo += run.range.count;
                continue;
            }
            if (follows && wantedUpTo - (draw.range.first + draw.range.count) <= kMostCornersBridged) {
                draw.range.count = run.range.first + run.range.count - draw.range.first;
                draw.bounds.Encapsulate(run.bounds);
            } else {
                if (draw.range.count > 0) take(draw);
                draw.range = run.range;
                draw.bounds = run.bounds;
            }
            wantedUpTo = draw.range.first + draw.range.count;
        }
        if (draw.range.count > 0) take(draw);
    }
}

void StaticBatches::Submit(DrawQueue& queue) const {
    const auto inRange = [&](const RunKey& key) {
        const Vec2 eye(queue.eye.position.x, queue.eye.position.z);
        const Vec2 corner = Vec2(key.cellX, key.cellZ) * kCellSize;
        const float away = Distance(eye, glm::clamp(eye, corner, corner + kCellSize)) / queue.detailDistance;
        return away >= key.from && away < key.to;
    };
    ForEachDraw(queue.view, queue.layers, false, inRange, [&](SurfaceDraw draw) {
        draw.distance = queue.DistanceTo(draw.bounds.center);
        queue.AddSurface(draw);
    });
    if (!queue.shadowView) return;
    ForEachDraw(*queue.shadowView, queue.layers, true, inRange,
                [&](const SurfaceDraw& draw) { queue.casters.push_back(draw); });
}

std::vector<SurfaceDraw> StaticBatches::FarCasters(const Frustum& view, LayerMask layers) const {
    constexpr float kShortestReach = 120;  // metres; what vanishes sooner would leave its shadow behind
    std::vector<SurfaceDraw> casters;
    ForEachDraw(
        view, layers, true, [](const RunKey& key) { return !key.hasFarVersion && key.to > kShortestReach; },
        [&](const SurfaceDraw& draw) { casters.push_back(draw); });
    return casters;
}

}  // namespace dentwell
