/*
 * Builds one fixed reply without a body: statuses below 400 read OK, others Error.
 */
#include "tests/support/TestHttpServer.h"

namespace Vexlore::Testing {

TestHttpServer::TestHttpServer(int status)
    : server_("HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") +
              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n") {}

}  // namespace Vexlore::Testing
