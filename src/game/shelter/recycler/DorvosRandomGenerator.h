#pragma once

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace game {

/// Splits a truck order's boxes over the box colours. The split follows one of ten fixed share
/// templates, so orders vary but never leave a colour with almost nothing.
class DorvosRandomGenerator {
 public:
  static constexpr std::array<std::array<float, 4>, 10> PercentageTemplates{{
      {0.20f, 0.23f, 0.27f, 0.30f},
      {0.22f, 0.28f, 0.25f, 0.25f},
      {0.25f, 0.25f, 0.25f, 0.25f},
      {0.20f, 0.30f, 0.25f, 0.25f},
      {0.30f, 0.20f, 0.25f, 0.25f},
      {0.25f, 0.30f, 0.20f, 0.25f},
      {0.23f, 0.27f, 0.25f, 0.25f},
      {0.20f, 0.20f, 0.30f, 0.30f},
      {0.28f, 0.25f, 0.23f, 0.24f},
      {0.22f, 0.28f, 0.25f, 0.25f},
  }};

  /// `NumbersCount` numbers summing to `Sum` by a template chosen at random; numbers past the
  /// template's four get none but what the remainder spreads. Refused (logged, nothing) when
  /// either argument is 0 or less.
  static std::optional<std::vector<int>> GenerateRandomNumbersWithPercentages(int Sum, int NumbersCount,
                                                                              engine::Random& random);
  /// The same with a generator seeded from the clock.
  static std::optional<std::vector<int>> GenerateRandomNumbersWithPercentages(int Sum, int NumbersCount);
  /// The split by one given template.
  static std::vector<int> SplitByTemplate(int Sum, int NumbersCount, size_t templateIndex);

  /// `NumbersCount` random numbers of at least 1 summing to `Sum`. Refused (logged, nothing)
  /// for arguments of 0 or less, or when `Sum` is smaller than `NumbersCount`.
  static std::optional<std::vector<int>> GenerateRandomNumbersWithSum(int Sum, int NumbersCount,
                                                                      engine::Random& random);
  static std::optional<std::vector<int>> GenerateRandomNumbersWithSum(int Sum, int NumbersCount);
};

}  // namespace game
