#pragma once
// The one runner of the repair routines: for a user of level 5 it asks the
// routine's inputs, takes its reading (writing nothing), shows how many
// rows it selected with its description and asks to go on ("Não" the
// default); on "Sim" it runs the routine, and the routine that follows it,
// in one transaction on the main database's connection and commits the
// whole run, or rolls the whole run back on any failure. It ends with the
// count messages of the run, or silently.
#include <QString>

namespace korv::devtools::repair {

// The calling screen's labels, given to the error report by a routine with
// a handler of its own, its row counter QTDE_ATUALIZADOS (none: a counter
// of 0 that the run alone sees) and its form counter CONTADOR_REGISTROS,
// which a committed run updates.
struct ContextoExecucao {
    QString LBLPSE;
    QString LBLPRC;
    qint64 *QTDE_ATUALIZADOS = nullptr;
    qint32 *CONTADOR_REGISTROS = nullptr;
};

enum class Resultado {
    Recusado,   // the user is not of level 5, or no routine has the name
    Cancelado,  // an input or the question answered no
    Feito,      // committed
    Falhou,     // rolled back; the failure was shown
};

Resultado executarRotina(const QString &nome, const ContextoExecucao &ctx = {});

// Texts of the runner's own boxes.
QString textoPergunta(const QString &nome, const QString &descricao, qint64 linhas);
QString textoFalha(const QString &rotina, qint64 linha, qint64 total, const QString &erro);

}  // namespace korv::devtools::repair
