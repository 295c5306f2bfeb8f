// AllocationCounter: counts every heap allocation the benchmark process makes (a global
// operator new replacement), so a benchmark can report allocations per iteration.
#pragma once

#include <cstdint>

namespace engine_bench {

// Allocations made through operator new since the process started.
std::uint64_t Allocations();

}  // namespace engine_bench
