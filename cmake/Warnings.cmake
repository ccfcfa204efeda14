# Warnings are errors, and floating point stays exactly as written: no fast maths, no fused operations.
add_library(shelter_options INTERFACE)
target_compile_options(shelter_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  -ffp-contract=off -fno-fast-math)
target_compile_definitions(shelter_options INTERFACE GLM_FORCE_DEPTH_ZERO_TO_ONE=0 GLM_ENABLE_EXPERIMENTAL)
