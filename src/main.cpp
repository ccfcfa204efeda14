#include "engine/core/Log.h"

int main() {
  engine::Log::Info("Shelter");
  return 0;
}
