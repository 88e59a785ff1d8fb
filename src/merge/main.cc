/*
 * Hands the merging run and its opening to the platform, whose result is the exit status.
 */
#include "merge/plexmer.h"
#include "platform/startup.h"

int main(int argc, char** argv) { return platform::Main(argc, argv, merge::Run, merge::kOpening); }
