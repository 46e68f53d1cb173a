#pragma once

namespace content {

// The first scene of the build: the initializer that leaves for the first real scene, and
// the word dictionary, which stays for the whole run.
void BuildStartupScene();

}  // namespace content
