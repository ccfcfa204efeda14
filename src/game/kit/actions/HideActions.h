#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Hides and shows a list of objects together.
class HideListOfObjects : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> objectsToHide;

  void Hide() { SetAll(false); }
  void Show() { SetAll(true); }

  static void Describe(engine::Schema<HideListOfObjects>& hide);

 private:
  void SetAll(bool active);
};

/// When an object authored visible hides itself: as soon as it is made, or just before its
/// first frame.
enum class StartMethod { Awake, Start };
constexpr auto EnumNames(StartMethod) { return std::array<std::string_view, 2>{"Awake", "Start"}; }

/// Hides its own object at the start, so that content can be authored visible.
class HideOnStart : public engine::Component {
 public:
  StartMethod method = StartMethod::Awake;

  void OnCreated() override;
  void OnStart() override;

  static void Describe(engine::Schema<HideOnStart>& hide) {
    hide.Base<engine::Component>().Field("method", &HideOnStart::method);
  }
};

}  // namespace game
