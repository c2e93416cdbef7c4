#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/common_tools.h"

namespace polvera {

/// Draws the skid marks of every car on one ground, as one mesh with fixed buffers: a ring of marks, and a ring of
/// segments between consecutive marks of a chain. The oldest half of the segments fades out.
class TireMarksRenderer : public Component {
public:
    enum class Mode { PressureAndSkid, PressureOnly };

    Mode mode = Mode::PressureAndSkid;
    /// 0..1: darkens marks of light pressure.
    float pressureBoost = 0;
    /// Segments kept. At least 10.
    int maxMarks = 1024;
    /// m between the marks of a chain.
    float minDistance = 0.1f;
    /// m above the ground.
    float groundOffset = 0.02f;
    float textureOffsetY = 0.05f;
    /// The share of the segments, oldest first, that fades.
    float fadeOutRange = 0.5f;
    MaterialPtr material;

    /// The index of the new mark, `lastIndex` when too close to it, or -1 when nothing was added (which ends the
    /// chain). `lastIndex` -1 starts a chain.
    int AddMark(Vec3 pos, Vec3 normal, float pressureRatio, float skidRatio, float width, int lastIndex);
    void Clear();

    const Mesh& MarksMesh() const { return *mesh; }
    int SegmentCount() const { return m_segmentCount; }

private:
    struct MarkPoint {
        Vec3 pos;
        Vec3 normal;
        Vec4 tangent;
        Vec3 posl;
        Vec3 posr;
        float intensity = 0;
        int lastIndex = -1;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    void AddSegment(const MarkPoint& first, const MarkPoint& second);
    void WriteTextureCoordinates();
    void FadeOldest();

    std::vector<MarkPoint> m_markPoints;
    int m_markCount = 0;
    int m_markArraySize = 0;
    int m_segmentCount = 0;
    int m_segmentArraySize = 0;
    std::vector<Vec2> m_values;  // each segment's end intensities
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    bool m_segmentsUpdated = false;
    BiasLerpContext m_biasCtx;
};

}  // namespace polvera
