#pragma once
// Stations started as separate processes of the running test program, for
// the cases where several computers act on one database at the same time.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace korv::teste {

// Starts `n` copies of this test program, each running the disabled case
// `caso` with `env` plus KORV_FILHO set to its number, waits for them all
// (three minutes at most) and returns what each wrote to "resultado.<i>" in
// `barreiras`, in order ("sem resultado" where nothing was written). A
// station that fails or does not finish fails the calling case.
QStringList rodarEstacoes(QProcessEnvironment env, int n, const QString &caso, const QString &barreiras);

}  // namespace korv::teste
