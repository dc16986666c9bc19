#pragma once
// How many routines run under a screen's failure handler right now: a
// routine called by another one counts too. A step that a screen does not
// name among its own routines is wrapped only when nothing runs it.

namespace korv {

int &rotinasAbertas();

// Counts one routine for as long as it lives.
struct RotinaAberta {
    RotinaAberta() { ++rotinasAbertas(); }
    ~RotinaAberta() { --rotinasAbertas(); }
    RotinaAberta(const RotinaAberta &) = delete;
    RotinaAberta &operator=(const RotinaAberta &) = delete;
};

}  // namespace korv
