#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Skyroutes");
    return 0;
}
