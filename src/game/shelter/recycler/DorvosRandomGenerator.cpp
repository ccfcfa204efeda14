/*
 * Splits a whole number into parts that add up to it exactly, either by fixed share templates or
 * by successive random draws. The overloads without a generator seed one from the clock and pass
 * it on, so both forms share the same checks and logic.
 */
#include "game/shelter/recycler/DorvosRandomGenerator.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {

engine::Random ClockSeeded() {
  return engine::Random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

}  // namespace

std::vector<int> DorvosRandomGenerator::SplitByTemplate(int Sum, int NumbersCount, size_t templateIndex) {
  if (NumbersCount == 1) return {Sum};
  const auto& shares = PercentageTemplates[templateIndex % PercentageTemplates.size()];
  std::vector<int> numbers(static_cast<size_t>(NumbersCount), 0);
  int total = 0;
  for (size_t i = 0; i < numbers.size() && i < shares.size(); ++i) {
    numbers[i] = static_cast<int>(shares[i] * static_cast<float>(Sum));
    total += numbers[i];
  }
  // Truncated shares can miss the sum, and with fewer than four parts some shares go unused, so
  // the rest is dealt out one by one from the front. Sum 10 in 4 parts at 0.25 each gives 2, 2, 2,
  // 2, then 3, 3, 2, 2.
  const int remainder = Sum - total;
  for (int k = 0; k < std::abs(remainder); ++k)
    numbers[static_cast<size_t>(k % NumbersCount)] += remainder > 0 ? 1 : -1;
  return numbers;
}

std::optional<std::vector<int>> DorvosRandomGenerator::GenerateRandomNumbersWithPercentages(
    int Sum, int NumbersCount, engine::Random& random) {
  if (Sum <= 0 || NumbersCount <= 0) {
    engine::Log::Error("Both Sum and NumbersCount must be greater than zero.");
    return std::nullopt;
  }
  const int chosen = random.Range(0, static_cast<int>(PercentageTemplates.size()));
  return SplitByTemplate(Sum, NumbersCount, static_cast<size_t>(chosen));
}

std::optional<std::vector<int>> DorvosRandomGenerator::GenerateRandomNumbersWithPercentages(
    int Sum, int NumbersCount) {
  engine::Random random = ClockSeeded();
  return GenerateRandomNumbersWithPercentages(Sum, NumbersCount, random);
}

std::optional<std::vector<int>> DorvosRandomGenerator::GenerateRandomNumbersWithSum(int Sum, int NumbersCount,
                                                                                    engine::Random& random) {
  if (Sum <= 0 || NumbersCount <= 0) {
    engine::Log::Error("Both n and count must be greater than zero.");
    return std::nullopt;
  }
  if (Sum < NumbersCount) {
    engine::Log::Error("Cannot generate random numbers with the given parameters.");
    return std::nullopt;
  }
  std::vector<int> numbers;
  int left = Sum;
  for (int i = 0; i < NumbersCount - 1; ++i) {
    const int stillNeeded = NumbersCount - 1 - i;
    // left - stillNeeded is the largest number that leaves 1 for each later part: 8 for the first
    // of 3 parts of 10. The bound passed is one above it.
    const int number = random.Range(1, left - stillNeeded + 1);
    numbers.push_back(number);
    left -= number;
  }
  numbers.push_back(left);
  return numbers;
}

std::optional<std::vector<int>> DorvosRandomGenerator::GenerateRandomNumbersWithSum(int Sum,
                                                                                    int NumbersCount) {
  engine::Random random = ClockSeeded();
  return GenerateRandomNumbersWithSum(Sum, NumbersCount, random);
}

}  // namespace game
