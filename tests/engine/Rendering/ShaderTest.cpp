/*
 * Checks the global shader properties, which are static state reached by name or by the integer id
 * that PropertyToID hands out. Both routes must lead to one value, unset values read as zero, and
 * a reset clears values but not ids.
 */
#include "engine/Rendering/Shader.h"

#include <gtest/gtest.h>

namespace {

using Engine::Shader;

class ShaderTest : public ::testing::Test {
protected:
    // Globals outlive a test, so without this a value set in one test would show up in the next.
    void TearDown() override { Shader::ResetGlobals(); }
};

TEST_F(ShaderTest, AGlobalFloatIsTheSameByNameAndById) {
    const int id = Shader::PropertyToID("_ActionLinesAmount");
    EXPECT_EQ(Shader::PropertyToID("_ActionLinesAmount"), id);
    EXPECT_NE(Shader::PropertyToID("_actionLinesAmount"), id);  // names are case sensitive
    EXPECT_EQ(Shader::PropertyName(id), "_ActionLinesAmount");

    Shader::SetGlobalFloat(id, 0.75f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ActionLinesAmount"), 0.75f);
    Shader::SetGlobalFloat("_ActionLinesAmount", 0.25f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(id), 0.25f);
    // The name that differs in case has its own id from above, and setting the other property must
    // not reach it.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_actionLinesAmount"), 0.0f);
}

TEST_F(ShaderTest, UnsetPropertiesReadZeroAndResetKeepsTheIds) {
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(123456), 0.0f);
    EXPECT_EQ(Shader::PropertyName(123456), "");
    EXPECT_EQ(Shader::GetGlobalVector("_Never"), Engine::Vector4::zero());

    const int id = Shader::PropertyToID("_Tint");
    Shader::SetGlobalVector(id, {1.0f, 0.5f, 0.25f, 1.0f});
    Shader::SetGlobalFloat(id, 3.0f);  // floats and vectors are separate values
    EXPECT_EQ(Shader::GetGlobalVector("_Tint"), Engine::Vector4(1.0f, 0.5f, 0.25f, 1.0f));
    Shader::ResetGlobals();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(id), 0.0f);
    EXPECT_EQ(Shader::GetGlobalVector(id), Engine::Vector4::zero());
    EXPECT_EQ(Shader::PropertyToID("_Tint"), id);
}

}  // namespace
