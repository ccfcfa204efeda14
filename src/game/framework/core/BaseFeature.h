#pragma once

#include <memory>

#include "engine/reflect/Schema.h"

namespace game {

template <typename TModel = void>
class BaseFeature;

/// Base of the game's long-lived services ("features"): plain objects made by the composition
/// root, bound in the world's service container, injected where they are needed and disposed
/// when the world ends. Features declare their injected services in `Describe`, as components
/// do. Written `BaseFeature<>`; `BaseFeature<TModel>` adds a model asset.
template <>
class BaseFeature<void> {
 public:
  virtual ~BaseFeature() = default;
  virtual void Dispose() {}

  static void Describe(engine::Schema<BaseFeature>&) {}
};

/// A feature driven by a model asset handed over by `Initialize`, which then calls `OnInitialize`.
template <typename TModel>
class BaseFeature : public BaseFeature<void> {
 public:
  std::shared_ptr<TModel> model;

  virtual void Initialize(std::shared_ptr<TModel> newModel) {
    model = std::move(newModel);
    OnInitialize();
  }

  static void Describe(engine::Schema<BaseFeature>& feature) { feature.template Base<BaseFeature<void>>(); }

 protected:
  virtual void OnInitialize() = 0;
};

}  // namespace game
