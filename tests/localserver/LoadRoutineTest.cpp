/*
 * Checks that the manager's load routine runs to its end inside the StartRoutine call, so the
 * account is ready without waiting for an engine frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "tests/localserver/SaveTestSupport.h"

namespace kx {
namespace {

class RoutineHost : public engine::Cloneable<RoutineHost> {};

class LoadRoutineTest : public test::SaveFixture {
protected:
    engine::Engine engine;
};

TEST_F(LoadRoutineTest, LoadsTheAccountWithinTheStartCall) {
    const KXLocalData_Account account = test::SampleAccount("n7", 70);
    SaveAccount(account);
    // Resets the manager first, so the account compared below has to come from the routine.
    manager.ResetData();

    auto* host = engine::Node::Create("host")->AddComponent<RoutineHost>();
    const engine::RoutineHandle handle = host->StartRoutine(manager.LoadRoutine());

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(manager.GetAccount(), account);
    EXPECT_EQ(manager.LoadDoneCount(), manager.LoadStepCount());
}

}  // namespace
}  // namespace kx
