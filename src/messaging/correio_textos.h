#pragma once
// Captions of the message pad that both its layout and its handlers use.

namespace korv {

// The two ways of the register search's name box (the frame's title).
inline const char *const CAPTION_ENTER = "GRID DIRETO -DIGITE  DADOS -TECLE ENTER";
inline const char *const CAPTION_DIGITANDO = "GRID DIRETO - DIGITE -BUSCA DETALHADA";

}  // namespace korv
