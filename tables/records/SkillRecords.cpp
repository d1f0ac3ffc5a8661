/*
 * Binds the skill row and its category to tag names through TagTypeBuilder. A skill is one flat
 * row, with no nested row lists, and the category binds a map of them. Its three values are not of
 * one kind: Value01 and Value02 are bound as floats and Value03 as an integer, matching the
 * members in the class. The kind given in a binding and the C++ type of the member have to be
 * changed together.
 */
#include "tables/records/SkillRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// Name and Description each come as a pair: a text member bound with Unstored and a uid bound with
// Translation that names the text member by string. Renaming such a string means changing both
// entries of the pair. DirectType is bound as a plain integer, unlike ApplyType and BehaviourType,
// which are bound as enums.
KX_TAG_ROW_DEFINE(KXSkillData, TagTypeBuilder<KXSkillData>("KXSkillData", DataRow::StaticType())
                                   .ClassTag("SkillData")
                                   .Field(P::UniqueID, "UID", &KXSkillData::UID)
                                   .Unstored("Name", &KXSkillData::Name)
                                   .Translation("NameUID", &KXSkillData::NameUID, "Name")
                                   .Unstored("Description", &KXSkillData::Description)
                                   .Translation("DescriptionUID", &KXSkillData::DescriptionUID, "Description")
                                   .Enum("ApplyType", &KXSkillData::ApplyType)
                                   .Enum("BehaviourType", &KXSkillData::BehaviourType)
                                   .Field(P::Atlas, "IconAtlas", &KXSkillData::IconAtlas)
                                   .Field(P::Sprite, "IconSprite", &KXSkillData::IconSprite)
                                   .Field(P::Float, "Value01", &KXSkillData::Value01)
                                   .Field(P::Float, "Value02", &KXSkillData::Value02)
                                   .Field(P::Int, "Value03", &KXSkillData::Value03)
                                   .Field(P::Int, "DirectType", &KXSkillData::DirectType)
                                   .Field(P::UInt, "ExplainStageMapUID", &KXSkillData::ExplainStageMapUID))

KX_TAG_ROW_DEFINE(KXSkillCategory, TagTypeBuilder<KXSkillCategory>("KXSkillCategory", DataRow::StaticType())
                                       .CategoryTag("SkillCategory")
                                       .Map("Datas", &KXSkillCategory::Datas))

}  // namespace kx
