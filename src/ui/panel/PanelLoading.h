#pragma once

#include "ui/panel/PanelCommon.h"

namespace ember {

/// An overlay for a wait, with nodes that chase each other round a centre. Its template brings its own canvas.
class PanelLoading : public PanelCommon {
public:
    static void Describe(Fields<PanelLoading>& fields);

    /// The game's root gives itself here. The overlay is made below it, and without it there is none.
    static void SetRoot(Ref<Transform> root) { s_Root = root; }
    /// Made on first use.
    static Ref<PanelLoading> Instance();
    static bool InstanceIsNull() { return !m_Instance; }
    /// The overlay goes by itself after that much game time.
    static void Show(float maxWaitTime);
    static void Hide();

    void SetMaxWaitTime(float time);

    /// In canvas units.
    float radius() const { return m_Radius; }
    int nodesCount() const { return m_NodesCount; }
    /// Real seconds between the starts of two nodes.
    float nodeInterval() const { return m_NodeInterval; }
    /// The size of a node as a share of the one before it.
    float nodeScaleDiminishing() const { return m_NodeScaleDiminishing; }
    void setRadius(float radius) { Retune(m_Radius, radius); }
    void setNodesCount(int count) { Retune(m_NodesCount, count); }
    void setNodeInterval(float interval) { Retune(m_NodeInterval, interval); }
    void setNodeScaleDiminishing(float share) { Retune(m_NodeScaleDiminishing, share); }
    void RestartAnim();

    static Vec3 GetStartPoint(Vec3 center, float radius) { return center + kUp * radius; }
    static Vec3 ClockwiseRotateAround(Vec3 pos, Vec3 center, float angle);

private:
    void OnCreate() override;
    void OnStart() override { RestartAnim(); }

    template <class T>
    void Retune(T& setting, T value) {
        if (std::exchange(setting, value) != value)
            RestartAnim();
    }
    Vec3 TopOfOrbit() const;
    std::vector<Ref<SceneObject>> MakeNodes();
    Routine Spin();
    Routine Orbit(Ref<SceneObject> node);

    static inline Ref<Transform> s_Root;
    static inline Ref<PanelLoading> m_Instance;

    float m_Radius = 10;
    int m_NodesCount = 5;
    float m_NodeInterval = 0.1f;
    float m_NodeScaleDiminishing = 0.9f;
    float m_CycleTime = 2;
    float errorAllow = 0.02f;  ///< A node that starts later than this would leave a gap, so all start again.
    float m_LifeTime = 10;
    Curve m_SpeedCurve = Curve::Linear();  ///< Turns, over one cycle.
    Ref<Transform> m_Center;
    Ref<SceneObject> nodePref;
    Ref<Transform> m_NodesParent;
    float m_CurAngle = 0;
};

}  // namespace ember
