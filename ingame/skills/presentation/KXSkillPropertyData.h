#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "ingame/skills/ISkillDirectDataSource.h"
#include "ingame/skills/presentation/KXSkillDirectData.h"
#include "ingame/skills/presentation/SkillDirectTypes.h"
#include "tables/records/TableEnums.h"

namespace engine {
class Node;
}

namespace kx {

// The skill presentation scripts. Made once at start-up from its template; the copy that comes alive first
// publishes itself as the skill effects' ISkillDirectDataSource until it is destroyed. Scripts are held
// by pointer so those handed to queued directs stay put while the list grows.
class KXSkillPropertyData : public engine::Cloneable<KXSkillPropertyData>, public ISkillDirectDataSource {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/SkillPropertyData";
    static constexpr const char* InstanceName = "SkillPropertyData";

    using SkillDirectDataList = std::vector<std::unique_ptr<KXSkillDirectData>>;

    float m_SkillDirectDelayTime = 0.3f;
    float m_SkillAutoMatchingMoveTime = 1.0f;
    // Start rotation in degrees of a flying skill effect, scaled down as the flight gets longer.
    float m_SkillRotationStartRotationFactor = 180.0f;
    SkillDirectDataList m_SkillDirectDataList;

    KXSkillPropertyData() = default;
    KXSkillPropertyData(const KXSkillPropertyData& other);
    KXSkillPropertyData& operator=(const KXSkillPropertyData&) = delete;
    ~KXSkillPropertyData() override;

    // A new node copied from the template; none when the template is not registered.
    static engine::Node* Create();
    // directType is carried by the skill rows but does not choose the script.
    static SkillDirectType ConvertSkillToDirectType(SkillEffectType skillEffectType, std::int32_t directType);

    // The first script of that type, or none.
    const KXSkillDirectData* GetSkillDirectData(SkillDirectType skillDirectType) const;
    const KXSkillDirectData* GetSkillDirectData(SkillEffectType skillEffectType,
                                                std::int32_t directType) const;
    // False for none or when a script of the same type is listed already.
    bool AddSkillDirectData(std::unique_ptr<KXSkillDirectData> script);
    // Takes a copy of every value; scripts handed out before belong to the replaced list and go with it.
    void CopyFrom(const KXSkillPropertyData& other);

    SkillDirectLookup LookUpSkillDirect(SkillEffectType effectType, std::int32_t directType) const override;

    void Awake() override;
    void OnDestroy() override;

private:
    static SkillDirectDataList CopyScripts(const SkillDirectDataList& scripts);
    void Unpublish();
};

}  // namespace kx
