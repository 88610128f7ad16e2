/*
 * Keeps a single waiting overlay and runs its ring of nodes. Instance makes the overlay from a
 * template below the root, and Show also sets how long it may live. Once started, Spin makes the
 * nodes hidden and releases them one at a time, each into an Orbit routine of its own. A changed
 * setting or a late frame leads to RestartAnim, which stops those routines and builds the ring
 * anew.
 */
#include "ui/panel/PanelLoading.h"

#include "core/CommonFunctions.h"
#include "core/DelayDestroy.h"
#include "core/ResourceManager.h"
#include "platform/content/Fields.h"
#include "ui/panel/ViewPath.h"

namespace ember {

namespace {

constexpr int kLayer = 150;

}  // namespace

void PanelLoading::Describe(Fields<PanelLoading>& fields) {
    fields.Inherit<PanelCommon>();
    fields.Add("radius", &PanelLoading::m_Radius);
    fields.Add("nodesCount", &PanelLoading::m_NodesCount);
    fields.Add("nodeInterval", &PanelLoading::m_NodeInterval);
    fields.Add("nodeScaleDiminishing", &PanelLoading::m_NodeScaleDiminishing);
    fields.Add("cycleTime", &PanelLoading::m_CycleTime);
    fields.Add("errorAllow", &PanelLoading::errorAllow);
    fields.Add("speedCurve", &PanelLoading::m_SpeedCurve);
    fields.Require("center", &PanelLoading::m_Center);
    fields.Require("nodePref", &PanelLoading::nodePref);
}
REGISTER_COMPONENT(PanelLoading);

// Returns null without a root or when the template fails to load, so callers must test the result
// as Show does.
Ref<PanelLoading> PanelLoading::Instance() {
    if (m_Instance || !s_Root)
        return m_Instance;
    if (const Ref<PanelLoading> source = ResourceManager::Load<PanelLoading>(ViewPath::uiLoading)) {
        m_Instance = Instantiate(source, *s_Root);
        m_Instance->setLayer(kLayer);
    }
    return m_Instance;
}

void PanelLoading::Show(float maxWaitTime) {
    if (Instance())
        m_Instance->SetMaxWaitTime(maxWaitTime);
}

void PanelLoading::Hide() {
    DestroyObject(m_Instance);
}

void PanelLoading::SetMaxWaitTime(float time) {
    m_LifeTime = time;
    GetOrAdd<DelayDestroy>()->lifeTime = m_LifeTime;
}

Vec3 PanelLoading::ClockwiseRotateAround(Vec3 pos, Vec3 center, float angle) {
    return CommonFunctions::ClockwiseRotateAround(pos, center, angle);
}

void PanelLoading::OnCreate() {
    // Copies of a node that is switched off start hidden too, until Orbit turns each one on.
    SetActive(nodePref, false);
    m_NodesParent = SceneObject::Create("NodesParent", transform())->transform();
}

void PanelLoading::RestartAnim() {
    StopAllRoutines();
    StartRoutine(Spin());
}

// The world scale turns canvas units into world units: a radius of 10 at a scale of 0.5 gives 5.
Vec3 PanelLoading::TopOfOrbit() const {
    return GetStartPoint(m_Center->position(), m_Radius * transform().worldScale().y);
}

std::vector<Ref<SceneObject>> PanelLoading::MakeNodes() {
    for (const Ref<Transform>& old : m_NodesParent->children())
        Destroy(old->object());

    std::vector<Ref<SceneObject>> nodes;
    for (int i = 0; i < m_NodesCount; ++i) {
        const Ref<SceneObject> node = Instantiate(nodePref, Placement{m_NodesParent, TopOfOrbit()});
        node->setName(std::to_string(i));
        // With a share of 0.9 the nodes measure 1, 0.9, 0.81 and so on. Sibling index 0 then puts
        // each smaller node behind the larger ones.
        node->transform().setLocalScale(Vec3(std::pow(m_NodeScaleDiminishing, float(i))));
        node->transform().setSiblingIndex(0);
        nodes.push_back(node);
    }
    return nodes;
}

Routine PanelLoading::Spin() {
    const std::vector<Ref<SceneObject>> nodes = MakeNodes();
    co_await NextFrame{};
    for (const Ref<SceneObject>& node : nodes) {
        const float due = Time::realTime() + m_NodeInterval;
        do {
            co_await EndOfFrame{};
        } while (Time::realTime() <= due);
        // With 0.02 allowed, a node 0.015 seconds late still goes, and one 0.03 late restarts the
        // ring. This run must then end, as the new one replaces its nodes.
        if (Time::realTime() - due > errorAllow) {
            RestartAnim();
            co_return;
        }
        StartRoutine(Orbit(node));
    }
}

Routine PanelLoading::Orbit(Ref<SceneObject> node) {
    node->SetActive(true);
    for (float timer = 0; node;) {
        // The remainder carries over: 1.99 plus 0.02 in a cycle of 2 gives 0.01. On a linear
        // curve, 0.5 seconds is a quarter turn, 90 degrees.
        timer = std::fmod(timer + Time::deltaTime(), m_CycleTime);
        m_CurAngle = m_SpeedCurve.Evaluate(timer / m_CycleTime) * 360;
        node->transform().setPosition(ClockwiseRotateAround(TopOfOrbit(), m_Center->position(), m_CurAngle));
        co_await NextFrame{};
    }
}

}  // namespace ember
