#include "engine/scene/World.h"
int main() { return 0; }
