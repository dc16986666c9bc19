#pragma once
// Version check of a module against the version table, and the automatic
// update that copies a newer program into the staging folder.
#include <QString>
#include <QStringList>

namespace korv {

struct Versao {
    int maior = 0, menor = 0, rev = 0;
    qint64 nr = 0;  // the version row it was read from (0: none)
    QString texto() const { return QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(rev); }
};
int compararVersao(const Versao &a, const Versao &b);  // <0, 0, >0

// The running program's version; tests may set another one.
Versao versaoPrograma();
void setVersaoPrograma(const Versao &v);

// "SIM" when the database knows a newer program (the update runs),
// "ATUALIZAR" when the program is newer (the row was raised to it, with its
// message), "ATUALIZADO-OK" when both are the same.
QString VERIFICAR_VERSAO_MODULO(const QString &modulo, qint32 cus);
// The newest version recorded for the module (0.0.0 without a row).
Versao versaoDoModulo(qint32 cms);

// The update folders: the source of new program files and the staging
// folder they are copied into. Both lie in the settings folder unless set.
QString pastaOrigemAtualizacao();
QString pastaDestinoAtualizacao();
void setPastasAtualizacao(const QString &origem, const QString &destino);

// Copies every file of the source folder whose name matches the pattern
// (wildcards * and ?, no folder part) into the staging folder, which is
// created when missing; files of the same name are replaced. Returns the
// names copied. Throws on a failed copy.
QStringList COPIAR_ATUALIZACAO(const QString &padrao);

// The file-name pattern of an update source row: the last part of ORIGEM
// (its folders are never used), "" when it names no file.
QString padraoDaOrigem(const QString &origem);

}  // namespace korv
