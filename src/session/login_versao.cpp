/*
 * Compares the running program's version with the one stored for a module and raises the stored
 * row when the program is newer; separately, it copies update files into a staging folder.
 * VERIFICAR_VERSAO_MODULO reads the row through versaoDoModulo, decides with compararVersao and
 * writes inside emTransacao, starting over if the row changed meanwhile. COPIAR_ATUALIZACAO cuts
 * its argument down to a bare file-name pattern and applies it to the source folder. The version
 * and folder overrides live in function-local statics shared by the whole process.
 */
#include "session/login_versao.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QDir>
#include <QRegularExpression>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace korv {

namespace {

// Empty until setVersaoPrograma is called; from then on it wins over the built-in version.
std::optional<Versao> &versaoDefinida() {
    static std::optional<Versao> v;
    return v;
}

QString &origemDefinida() {
    static QString s;
    return s;
}
QString &destinoDefinido() {
    static QString s;
    return s;
}

QString hoje() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString agora() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace

// The first part that differs decides, so 2.0.0 is above 1.9.9; nr takes no part in the
// comparison.
int compararVersao(const Versao &a, const Versao &b) {
    if (a.maior != b.maior) return a.maior < b.maior ? -1 : 1;
    if (a.menor != b.menor) return a.menor < b.menor ? -1 : 1;
    if (a.rev != b.rev) return a.rev < b.rev ? -1 : 1;
    return 0;
}

Versao versaoPrograma() {
    if (versaoDefinida()) return *versaoDefinida();
    const QStringList p = QStringLiteral(KORVANDE_VERSAO).split(QLatin1Char('.'));
    Versao v;
    // value(i) gives an empty string for a missing part, and toInt turns that, like any text that
    // is no number, into 0: "18.2" reads as 18.2.0.
    v.maior = p.value(0).toInt();
    v.menor = p.value(1).toInt();
    v.rev = p.value(2).toInt();
    return v;
}

void setVersaoPrograma(const Versao &v) { versaoDefinida() = v; }

Versao versaoDoModulo(qint32 cms) {
    Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
    TEXTO_SQL = QStringLiteral(
        "SELECT NR_ATVERSAO, MAIOR, MENOR, REV FROM korvande18_modulo_atversao WHERE SIT_REG = 'E' AND CMS = ? "
        "ORDER BY NR_ATVERSAO");
    Recordset rs(&c, TEXTO_SQL, {cms});
    Versao v;
    if (!rs.EOF_()) {
        // nr stays 0 when no row is found; by it the caller tells a missing row from a stored
        // 0.0.0.
        v.nr = rs.numero(QStringLiteral("NR_ATVERSAO"));
        v.maior = rs.Fields(QStringLiteral("MAIOR")).toInt();
        v.menor = rs.Fields(QStringLiteral("MENOR")).toInt();
        v.rev = rs.Fields(QStringLiteral("REV")).toInt();
    }
    rs.Close();
    FECHAR_CONEXAO();
    return v;
}

QString VERIFICAR_VERSAO_MODULO(const QString &modulo, qint32 cus) {
    const Versao prog = versaoPrograma();
    const qint32 cms = modulo.toInt();
    // The raise writes only over the row as it was read: a row that another
    // station raised or removed in between is read again and the decision
    // taken afresh, so a newer version is never brought down.
    for (int tentativa = 1;; ++tentativa) {
        const Versao banco_ = versaoDoModulo(cms);
        // Another major version, older or newer, is never raised to: the station
        // takes the update road. A module with no version row yet learns this
        // program's version (counted as 0.0.0 it would send every login away).
        if (banco_.nr != 0 && banco_.maior != prog.maior) return QStringLiteral("SIM");
        // Without a row the stored version counts as 0.0.0, so a program at 18.0.0 gets -1 here
        // and goes on to the insert.
        const int cmp = compararVersao(banco_, prog);
        if (cmp > 0) return QStringLiteral("SIM");
        if (cmp == 0) return QStringLiteral("ATUALIZADO-OK");
        // The program is newer: the module's row rises to it, with a history row.
        Conexao &c = banco(QStringLiteral("KORVANDE_DOC"));
        const bool subiu = emTransacao(c, [&] {
            if (banco_.nr != 0) {
                TEXTO_SQL = QStringLiteral(
                    "UPDATE korvande18_modulo_atversao SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, DT_ATUA = ?, "
                    "HR_ATUA = ? WHERE NR_ATVERSAO = ? AND SIT_REG = 'E' AND MAIOR = ? AND MENOR = ? AND REV = ?");
                const QSqlQuery q = c.executar(TEXTO_SQL, {prog.maior, prog.menor, prog.rev, cus, hoje(), agora(),
                                                           banco_.nr, banco_.maior, banco_.menor, banco_.rev});
                // No row matched the number and the three old version parts, so another station
                // got there first; leaving here skips the history row below.
                if (q.numRowsAffected() < 1) return false;
            } else {
                TEXTO_SQL = QStringLiteral(
                    "INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, "
                    "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
                c.executar(TEXTO_SQL, {cms, prog.maior, prog.menor, prog.rev, cus, hoje(), agora()});
            }
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO korvande18_modulo_atversao_atualizacao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, "
                "HR_ATUA, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {cms, prog.maior, prog.menor, prog.rev, cus, hoje(), agora()});
            return true;
        });
        FECHAR_CONEXAO();
        if (!subiu) {
            // The third lost race ends the attempt: the exception goes to the caller instead of
            // the loop running on.
            if (tentativa >= 3) throw std::runtime_error("versao do modulo alterada por outra estacao durante a subida");
            continue;
        }
        MsgBox(QStringLiteral(
                   "SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - KORVANDE18 Versão Anterior >> ") +
               banco_.texto() + QStringLiteral(" Nova Versao ") + prog.texto());
        return QStringLiteral("ATUALIZAR");
    }
}

QString pastaOrigemAtualizacao() {
    if (!origemDefinida().isEmpty()) return origemDefinida();
    return QDir(pastaConfiguracao()).filePath(QStringLiteral("ATUALIZA"));
}

QString pastaDestinoAtualizacao() {
    if (!destinoDefinido().isEmpty()) return destinoDefinido();
    return QDir(pastaConfiguracao()).filePath(QStringLiteral("mervossexeNEW"));
}

// An empty string counts as no override, so passing empty strings brings the default folders back.
void setPastasAtualizacao(const QString &origem, const QString &destino) {
    origemDefinida() = origem;
    destinoDefinido() = destino;
}

// Backslashes become slashes first, so both path styles split alike: "C:\novo\*.exe" yields
// "*.exe", while "C:/novo/" yields an empty string.
QString padraoDaOrigem(const QString &origem) {
    QString s = origem.trimmed();
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString nome = s.section(QLatin1Char('/'), -1);
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral("..")) return QString();
    return nome;
}

QStringList COPIAR_ATUALIZACAO(const QString &padrao) {
    namespace fs = std::filesystem;
    const QString nome = padraoDaOrigem(padrao);
    if (nome.isEmpty()) throw std::runtime_error("padrao de atualizacao vazio");
    const fs::path origem = fs::path(pastaOrigemAtualizacao().toStdString());
    const fs::path destino = fs::path(pastaDestinoAtualizacao().toStdString());
    if (!fs::is_directory(origem)) throw std::runtime_error("pasta de origem da atualizacao inexistente");
    // The converted wildcard is anchored, so the whole file name must match: "*.exe" takes
    // "Novo.EXE", as case is ignored, but not "novo.exe.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(nome),
                                QRegularExpression::CaseInsensitiveOption);
    fs::create_directories(destino);
    QStringList copiados;
    for (const fs::directory_entry &e : fs::directory_iterator(origem)) {
        // Subfolders are passed over, and the iterator does not descend into them.
        if (!e.is_regular_file()) continue;
        const QString arquivo = QString::fromStdString(e.path().filename().string());
        if (!re.match(arquivo).hasMatch()) continue;
        // This overload throws on failure; files copied before the failing one stay in the
        // destination.
        fs::copy_file(e.path(), destino / e.path().filename(), fs::copy_options::overwrite_existing);
        copiados << arquivo;
    }
    // The directory iterator promises no order; sorting gives the caller a stable list.
    copiados.sort();
    return copiados;
}

}  // namespace korv
