/*
 * Builds the node that carries the game settings record. Register ties Build to the record's
 * template path; Build then adds the component and sets the point list and the common flight
 * values, leaving the other members at their GamePropertyValues defaults.
 */
#include "tables/settings/GamePropertyDataTemplate.h"

#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "tables/settings/KXGamePropertyData.h"

namespace kx {

void GamePropertyDataTemplate::Register() {
    engine::TemplateRegistry::Register(KXGamePropertyData::TemplatePath, &GamePropertyDataTemplate::Build);
}

void GamePropertyDataTemplate::Build(engine::Node& root) {
    auto* record = root.AddComponent<KXGamePropertyData>();
    // Points per merge level 0 to 20.
    record->m_BlockPointList.clear();
    // Level 0 gets 10 points and level 20 gets 210, which makes 21 entries.
    for (int32_t level = 0; level < static_cast<int32_t>(KXGamePropertyData::BlockPointCount); ++level) {
        record->m_BlockPointList.push_back(10 * (level + 1));
    }
    // The skill icon flight of skill selection has no defaults of its own.
    record->m_CommonBezierMoveTimeAnim = GamePropertyValues::LinearZeroToOne();
    record->m_CommonBezierMoveScaleAnim = engine::ui::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    record->m_CommonBezierRotationAnim = engine::ui::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
    record->m_CommonBezierMoveCurveFactor = 0.4f;
    record->m_CommonBezierMoveDuration = 0.4f;
}

}  // namespace kx
