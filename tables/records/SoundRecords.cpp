/*
 * Binds the sound row and its category to tag names through TagTypeBuilder. SoundClip is a
 * std::string in the class but is bound with the kind Sound, whereas Name is bound as an ordinary
 * String.
 */
#include "tables/records/SoundRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// The binding kind says more than the C++ type: Name and SoundClip are both strings, so the
// compiler would accept the wrong kind for either of them without complaint.
KX_TAG_ROW_DEFINE(KXSoundData, TagTypeBuilder<KXSoundData>("KXSoundData", DataRow::StaticType())
                                   .ClassTag("SoundData")
                                   .Field(P::UniqueID, "UID", &KXSoundData::UID)
                                   .Field(P::String, "Name", &KXSoundData::Name)
                                   .Enum("SoundType", &KXSoundData::SoundType)
                                   .Field(P::Sound, "SoundClip", &KXSoundData::SoundClip)
                                   .Field(P::Float, "Volume", &KXSoundData::Volume)
                                   .Field(P::Bool, "IsLoop", &KXSoundData::IsLoop))

KX_TAG_ROW_DEFINE(KXSoundCategory, TagTypeBuilder<KXSoundCategory>("KXSoundCategory", DataRow::StaticType())
                                       .CategoryTag("SoundCategory")
                                       .Map("Datas", &KXSoundCategory::Datas))

}  // namespace kx
