// World: copies of templates and of live objects.
#include <functional>
#include <unordered_map>

#include "engine/core/CloneContext.h"
#include "engine/core/WorldImpl.h"

namespace engine {

GameObject* World::Instantiate(const Template& source, GameObject* parent) {
  return BuildTemplate(source, parent, nullptr);
}

GameObject* World::Instantiate(const Template& source, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
  // The placement lives on this stack frame and is passed by pointer; BuildTemplate reads it
  // before it returns and keeps no hold on it.
  const Placement placement{position, rotation};
  return BuildTemplate(source, parent, &placement);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  return CopyObject(original, parent, nullptr);
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
  const Placement placement{position, rotation};
  return CopyObject(original, parent, &placement);
}

// The build bracket holds back the Awake of everything the builder attaches, so name, parent and
// placement are in place before the first creation step runs in EndBuild. The result is null when
// the template has no builder or the builder throws.
GameObject* World::BuildTemplate(const Template& source, GameObject* parent,
                                 const Placement* placement) {
  detail::CurrentScope current(this);
  GameObject* root = nullptr;
  BeginBuild();
  Guard(nullptr, "building template '" + source.path() + "'", [&] {
    root = source.builder() ? source.builder()(*this, parent) : nullptr;
    if (root && root->alive()) {
      if (root->parent() != parent) root->SetParent(parent, false);
      root->SetName(root->name() + "(Clone)");
      if (placement)
        root->transform()->SetPositionAndRotation(placement->position, placement->rotation);
    }
  });
  EndBuild();
  // EndBuild has just run creation steps, and one of them may have destroyed the new root, so it
  // is checked again.
  return root && root->alive() ? root : nullptr;
}

namespace {

// State of one copy run. The map leads from each original object, transform and component to its
// copy; the context gathers the Ref slots that are redirected once the whole tree exists.
struct CopyJob {
  World* world;
  detail::CloneContext context;
  std::unordered_map<const Object*, Object*> map;
};

}  // namespace

GameObject* World::CopyObject(const GameObject& original, GameObject* parent,
                              const Placement* placement) {
  if (!original.alive()) throw InvalidOperationException("Cannot copy a destroyed object");
  detail::CurrentScope current(this);
  CopyJob job{this, {}, {}};
  BeginBuild();
  GameObject* copy = nullptr;
  std::function<GameObject*(const GameObject&, GameObject*)> copyTree =
      [&](const GameObject& source, GameObject* copyParent) -> GameObject* {
    std::unique_ptr<Transform> transform;
    {
      detail::CloneScope scope(job.context);
      std::unique_ptr<Component> cloned = source.transform_->Clone();
      // Ownership is released only after the cast succeeds; a clone of another type stays with
      // `cloned` and is freed there.
      if (auto* t = dynamic_cast<Transform*>(cloned.get())) {
        cloned.release();
        transform.reset(t);
      }
    }
    if (!transform) {
      transform = std::make_unique<Transform>();
      transform->localPosition_ = source.transform_->localPosition_;
      transform->localRotation_ = source.transform_->localRotation_;
      transform->localScale_ = source.transform_->localScale_;
    }
    GameObject* go = CreateWithTransform(source.name_, copyParent, std::move(transform));
    go->SetTag(source.tag_);
    go->layer_ = source.layer_;
    job.map[&source] = go;
    job.map[source.transform_] = go->transform_;
    // Index 0 is the transform, which CreateWithTransform puts first and which was copied above.
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
      const Component& c = *source.components_[i];
      if (!c.alive()) continue;
      std::unique_ptr<Component> cloned;
      {
        detail::CloneScope scope(job.context);
        cloned = c.Clone();
      }
      if (!cloned) {
        log_.Warning("Copy of '" + source.name_ + "': " + c.typeName() +
                     " is not copyable and was left out");
        continue;
      }
      // Recorded before the move below, which leaves `cloned` empty.
      job.map[&c] = cloned.get();
      AttachComponent(*go, std::move(cloned));
    }
    for (Transform* child : source.transform_->children_)
      if (child->alive()) copyTree(*child->gameObject(), go);
    // Done after the children are copied, while the build still holds back Awake. EndBuild then
    // passes over behaviours on inactive objects, and a later activation wakes them.
    if (!source.activeSelf_) go->SetActive(false);
    return go;
  };
  copy = copyTree(original, parent);
  // Point Refs into the copied subtree at the copies.
  for (std::shared_ptr<detail::RefHandle>* slot : job.context.slots) {
    if (!*slot || !(*slot)->object) continue;
    // A target outside the subtree is not in the map and keeps its Ref. Copying an enemy that
    // refers to its own weapon and to the player gives a copy that refers to the copied weapon and
    // the same player. This must precede EndBuild, or Awake would see the originals.
    auto it = job.map.find((*slot)->object);
    if (it != job.map.end()) *slot = detail::HandleOf(it->second);
  }
  copy->SetName(original.name_ + "(Clone)");
  if (placement) {
    copy->transform_->SetPositionAndRotation(placement->position, placement->rotation);
  } else if (!parent) {
    // The copied local pose was relative to the original's parent, which the copy lacks. With no
    // rotation or scaling, local x = 1 under a parent at x = 10 must become x = 11.
    copy->transform_->SetPosition(original.transform_->position());
    copy->transform_->SetRotation(original.transform_->rotation());
  }
  EndBuild();
  return copy->alive() ? copy : nullptr;
}

}  // namespace engine
