// The whole program put together: the why view and practice attached to
// the gate windows, then every window made in start-up order.
#pragma once

class TApplication;

void createProgram(TApplication& app);
