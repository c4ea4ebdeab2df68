// The UI widgets as authored layouts use them: loaded from a prefab, cloned as the layout
// pool does, and kept per instance.
#include <gtest/gtest.h>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Exception.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Shader.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/UI/CanvasRenderer.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// A prefab in which some values differ from what the widgets end up holding: the fill amount is
// above 1, one color has no alpha and the number field's text contains a letter. A "ref" names the
// "id" of an object elsewhere in the same tree. The referring components come before the objects
// they name, so references can't be resolved in one pass from top to bottom.
const char* const kLayout = R"({
    "name": "Screen",
    "components": [{"type": "Engine.RectTransform"}],
    "children": [
        {"name": "Gauge", "components": [
            {"type": "Engine.Image", "fields": {"sprite": {"asset": "GaugeSprite"}, "color": [1, 0, 0, 0.5],
                                                "type": "Filled", "fillAmount": 1.5, "raycastTarget": false}},
            {"type": "Engine.CanvasRenderer", "fields": {
                "material": {"shader": "UI/Gauge", "floats": [{"name": "_FillAmount", "value": 0.25}]}}}]},
        {"name": "Preview", "components": [{"type": "Engine.RawImage", "fields": {"color": [0, 1, 0]}}]},
        {"name": "Level", "components": [
            {"type": "Engine.InputField", "fields": {"text": "1x2", "contentType": "IntegerNumber",
                                                     "textComponent": {"ref": "label", "component": "Text"}}}],
         "children": [{"id": "label", "name": "Label", "components": [{"type": "Engine.Text"}]}]},
        {"name": "List", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Engine.ScrollRect", "fields": {"horizontal": false,
                                                     "viewport": {"ref": "viewport", "component": "RectTransform"},
                                                     "content": {"ref": "content", "component": "RectTransform"}}}],
         "children": [{"id": "viewport", "name": "Viewport", "components": [{"type": "Engine.RectTransform"}],
                       "children": [{"id": "content", "name": "Content", "components": [
                           {"type": "Engine.RectTransform"},
                           {"type": "Engine.VerticalLayoutGroup", "fields": {
                               "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}, "spacing": 8,
                               "childAlignment": "UpperCenter", "fitToChildren": true}}]}]}]}
    ]
})";

// Looks up an object by its slash-separated path below the root, such as "Level/Label", and
// returns its component of type T. A path that leads nowhere gives null. The type can't be deduced
// from the arguments, so callers have to write it out.
template <class T>
T* Find(SceneObject& root, const char* path) {
    Transform* found = root.transform().Find(path);
    return found != nullptr ? found->sceneObject().GetComponent<T>() : nullptr;
}

// Runs on both the loaded screen and its clone. Lookups start from the object passed in, so a
// clone whose references still pointed into the source tree would fail the pointer comparisons.
// ASSERT_NE leaves just this function when it fails, and the calling test carries on.
void ExpectAuthored(SceneObject& screen) {
    auto* gauge = Find<Image>(screen, "Gauge");
    ASSERT_NE(gauge, nullptr);
    // This compares the key of the reference, not a loaded sprite.
    EXPECT_EQ(gauge->spriteReference().key(), "GaugeSprite");
    EXPECT_EQ(gauge->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(gauge->type(), Image::Type::Filled);
    // The authored 1.5 is clamped to 1 on loading.
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_FALSE(gauge->raycastTarget());
    Material* material = Find<CanvasRenderer>(screen, "Gauge")->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "UI/Gauge");
    EXPECT_EQ(material->GetFloat("_FillAmount"), 0.25f);
    // The layout gives three color components; the missing alpha becomes 1.
    EXPECT_EQ(Find<RawImage>(screen, "Preview")->color(), Color(0, 1, 0, 1));

    auto* field = Find<InputField>(screen, "Level");
    // The layout lists the text before the content type, yet "1x2" must end up filtered to "12".
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->contentType(), InputField::ContentType::IntegerNumber);
    // The reference has to resolve to the label in this same tree.
    EXPECT_EQ(field->textComponent(), Find<Text>(screen, "Level/Label"));

    auto* scroll = Find<ScrollRect>(screen, "List");
    EXPECT_FALSE(scroll->horizontal());
    // The layout doesn't mention vertical scrolling, so this is the default.
    EXPECT_TRUE(scroll->vertical());
    EXPECT_EQ(scroll->viewport(), Find<RectTransform>(screen, "List/Viewport"));
    EXPECT_EQ(scroll->content(), Find<RectTransform>(screen, "List/Viewport/Content"));
    auto* layout = Find<VerticalLayoutGroup>(screen, "List/Viewport/Content");
    // The sides are authored as 1 and 2, the top and bottom as 3 and 4.
    EXPECT_EQ(layout->padding().left + layout->padding().right, 3);
    EXPECT_EQ(layout->padding().top + layout->padding().bottom, 7);
    EXPECT_EQ(layout->spacing(), 8.0f);
    EXPECT_EQ(layout->childAlignment(), TextAnchor::UpperCenter);
    EXPECT_TRUE(layout->fitToChildren());
}

TEST(WidgetContentTest, AuthoredWidgetsLoadAndCloneWithTheirOwnMaterials) {
    Testing::TestEngine engine;
    auto screen = SceneFile::BuildPrefab(Json::parse(kLayout), "screen.json");
    ExpectAuthored(*screen);

    // The clone is made before anything is changed, so it must pass the same checks as its source.
    auto clone = Instantiate(*screen);
    ExpectAuthored(*clone);
    // The game sets the gauge of one screen: the other keeps its value.
    Find<CanvasRenderer>(*clone, "Gauge")->GetMaterial()->SetFloat(Shader::PropertyToID("_FillAmount"), 0.9f);
    // With a material shared between source and clone, this would read the 0.9 just written to the
    // clone.
    EXPECT_EQ(Find<CanvasRenderer>(*screen, "Gauge")->GetMaterial()->GetFloat("_FillAmount"), 0.25f);
}

TEST(WidgetContentTest, ImagesAndRawImagesKeepWhatTheRendererReads) {
    Testing::TestEngine engine;
    auto object = SceneObject::Create("Icon");
    auto* image = object->AddComponent<Image>();
    EXPECT_EQ(image->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(image->fillAmount(), 1.0f);
    // The lower limit, matching the upper one that the prefab's 1.5 runs into.
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(0.371f);
    // The exact comparison shows that a value inside the range is stored without rounding.
    EXPECT_EQ(image->fillAmount(), 0.371f);

    // The texture has no pixel bytes, just its dimensions; the sprite takes its width of 4 from
    // them.
    auto texture = std::make_shared<TextureAsset>("icon", std::vector<std::uint8_t>{}, 4, 4);
    image->SetSprite(std::make_shared<SpriteAsset>("icon", texture));
    EXPECT_EQ(image->sprite()->width(), 4);
    // A sprite set directly doesn't create an asset reference; that stays unset.
    EXPECT_FALSE(image->spriteReference().IsSet());

    auto* raw = object->AddComponent<RawImage>();
    auto preview = RenderTexture::Make(128, 128);
    // Render textures and texture assets go through the same setter, and null clears the texture.
    raw->SetTexture(preview);
    EXPECT_EQ(raw->texture(), preview);
    raw->SetTexture(texture);
    EXPECT_EQ(raw->texture(), texture);
    raw->SetTexture(nullptr);
    EXPECT_EQ(raw->texture(), nullptr);
    // The parameter is wide enough to accept a scene object, so the kind is checked at run time.
    // The rejected call must leave the texture as it was, here null.
    EXPECT_THROW(raw->SetTexture(SceneObject::Create("NotATexture")), ArgumentException);
    EXPECT_EQ(raw->texture(), nullptr);
}

// HasFloat tells an unset float from one set to 0, since GetFloat returns 0 for both.
TEST(WidgetContentTest, AMaterialReadsUnsetFloatsAsZero) {
    Material material("UI/Gauge");
    const int id = Shader::PropertyToID("_FillAmount");
    EXPECT_FALSE(material.HasFloat(id));
    EXPECT_EQ(material.GetFloat(id), 0.0f);
    material.SetFloat(id, 0.5f);
    // The name and the id reach the same entry, so this replaces the 0.5 and reading by id gives
    // 0.75.
    material.SetFloat("_FillAmount", 0.75f);
    EXPECT_TRUE(material.HasFloat(id));
    EXPECT_EQ(material.GetFloat(id), 0.75f);
}

}  // namespace
}  // namespace Engine
