/*
 * Hands the finishing run and its opening to the platform, whose result is the exit status.
 */
#include "finish/ostrand.h"
#include "platform/startup.h"

int main(int argc, char** argv) {
  return platform::Main(argc, argv, finish::Run, finish::kOpening);
}
