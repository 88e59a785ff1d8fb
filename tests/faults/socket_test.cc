// A Unix-domain socket where a work file should be: the open finds no device to read.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/process.h"
#include "support/programs.h"
#include "support/running_program.h"

namespace faults {
namespace {

using testing_support::kOstrand;
using testing_support::kPatience;
using testing_support::kPlexmer;
using testing_support::ProcessOptions;
using testing_support::Program;
using testing_support::ReportText;
using testing_support::RunProgram;
using testing_support::TempDir;

// Binds a Unix-domain socket at the input path of each program, runs the program on that base
// name, and checks the report and exit status after the answer No.
TEST(SocketTest, ASocketAsTheInputIsDeviceUnavailable) {
  for (const Program& program : {kPlexmer, kOstrand}) {
    SCOPED_TRACE(program.name);
    TempDir dir;
    std::string path = dir.File(std::string("b") + program.input);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path goes into a fixed array; strictly less leaves room for the null that the copy takes
    // along.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    // Binding is what makes the socket appear at the path; opening it as a file then fails on
    // Linux with ENXIO.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ProcessOptions options;
    options.input = "n\n";
    options.patience = kPatience;
    auto run = RunProgram(program.path, {dir.File("b")}, options);
    close(fd);
    EXPECT_EQ(run.err, ReportText(68, program.open_input, "Device unavailable"));
    EXPECT_EQ(run.exit_code, 1);
  }
}

}  // namespace
}  // namespace faults
