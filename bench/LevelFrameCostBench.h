#pragma once

/// One frame-cost benchmark per level scene of the content: the scene list is read at run time.
void RegisterLevelFrameCostBenchmarks();
