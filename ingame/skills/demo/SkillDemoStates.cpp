/*
 * Plays one turn of the demonstration: start, use of the skill, falling and merging, then the
 * request for the next cycle. The first two states switch the machine directly, the others finish
 * and leave the change to its next tick.
 */
#include "ingame/skills/demo/SkillDemoStates.h"

#include "board/BoardModel.h"
#include "board/directs/IRenderManager.h"
#include "board/directs/NoticeDirectData.h"
#include "board/rules/BoardGravity.h"
#include "foundation/sound/IngameSoundType.h"
#include "ingame/player/IngameSkillSlot.h"
#include "ingame/skills/SkillManager.h"
#include "ingame/skills/demo/SkillDemoRunner.h"
#include "ingame/skills/demo/SkillDemoStateMachine.h"

namespace kx {

void SkillDemoStateStartGame::OnStep() {
    SetNext(SkillDemoState::None);
    Finish();
    // Comes last, because this state is no longer the current one afterwards. Its Finished mark
    // stays set until it is entered again.
    Refs().Machine->ChangeState(SkillDemoState::StartTurn, nullptr);
}

void SkillDemoStateStartTurn::OnStep() {
    if (Refs().Gravity != nullptr) {
        Refs().Gravity->ResetStepDownState();
    }
    if (Refs().Board != nullptr) {
        Refs().Board->ClearMadeFlags();
    }
    Refs().Machine->ChangeState(SkillDemoState::ExecuteSkill, nullptr);
}

std::uint32_t SkillDemoStateExecute::BlockIdAt(BoardPoint point) const {
    // The point (-1, -1) stands for no target and gives 0, as does a point without a cell.
    if (Refs().Board == nullptr || (point.X == -1 && point.Y == -1)) {
        return 0;
    }
    const BoardCell* cell = Refs().Board->GetCell(point.X, point.Y);
    return cell != nullptr ? cell->BlockId : 0;
}

void SkillDemoStateExecute::OnStep() {
    const std::uint32_t skillUid = Refs().Runner->GetSkillUID();
    IngameSkillSlot slot;
    slot.Init(skillUid, skillUid);
    std::uint32_t first = BlockIdAt(kFirstTarget);
    std::uint32_t second = BlockIdAt(kSecondTarget);
    // An immediate skill is used without target blocks.
    if (slot.IsImmediate()) {
        first = second = 0;
    }
    const engine::Vec3 from = Refs().Runner->Presentation() != nullptr
                                  ? Refs().Runner->Presentation()->GetSkillIconWorldPos()
                                  : engine::Vec3{};
    // The sound is played only when the skill was carried out. If it was refused, the turn still
    // goes on to the block loop and the cycle continues.
    if (Refs().Skills != nullptr &&
        Refs().Skills->Execute(&slot, first, second, from, SkillUseContext::UseSkill) &&
        Refs().RenderManager != nullptr) {
        if (auto sound = Refs().RenderManager->GetDirectData<DirectPlaySoundData>()) {
            sound->Set(static_cast<std::int32_t>(IngameSoundType::Common_ItemUse));
            Refs().RenderManager->EnqueueDirect(std::move(sound));
        }
    }
    SetNext(SkillDemoState::ProcessBlockLoop);
    Finish();
}

bool SkillDemoStateProcessBlockLoop::OnEnter(const KindHolder*) {
    subStep_ = SubStep::FullStepDown;
    return true;
}

void SkillDemoStateProcessBlockLoop::OnStep() {
    // Falls and merge checks alternate. If the first fall leads to a merge and the second does
    // not, the steps are fall, merge, fall, check, and then the turn ends.
    if (subStep_ == SubStep::FullStepDown) {
        FullStepDown();
        subStep_ = SubStep::Match;
        return;
    }
    if (ResolveMoved()) {
        subStep_ = SubStep::FullStepDown;
        return;
    }
    SetNext(SkillDemoState::EndTurn);
    Finish();
}

void SkillDemoStateEndTurn::OnStep() {
    // Only queues a routine that waits first. A rebuild made right here would destroy the machine,
    // and with it this state, in the middle of its step.
    Refs().Runner->RestartDemo();
    SetNext(SkillDemoState::None);
    Finish();
}

}  // namespace kx
