/*
 * Creates one inactive object to parent prefab templates, keeps it across scene loads, and makes
 * another when the remembered one is gone.
 */
#include "engine/Assets/TemplateHolder.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace Engine {

Transform& TemplateHolder::Get() {
    static Ref<SceneObject> holder;
    if (!holder) {
        auto created = SceneObject::Create(kName);
        created->SetActive(false);
        SceneManager::DontDestroyOnLoad(*created);
        holder = Ref<SceneObject>(created);
    }
    return holder->transform();
}

}  // namespace Engine
