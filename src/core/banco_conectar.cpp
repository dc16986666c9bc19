#include "core/banco.h"

#include "core/banco_interno.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <memory>

// The connection of a logical database: found among those open, or opened
// from its settings file, once, and reused.

namespace korv {

using namespace banco_interno;

Conexao *CONEXAO_BANCO = nullptr;
bool CONEXAO_ABERTA = false;
QString TEXTO_SQL;
Recordset RS_DADOS;
Recordset RS_DADOS2;
Recordset RS_COMBO;

namespace {

int g_sequencia = 0;

// Open connections by settings file; keys that share a file share it, and
// files that name the same physical database share one connection too.
QHash<QString, std::shared_ptr<Conexao>> &porArquivo() {
    static QHash<QString, std::shared_ptr<Conexao>> h;
    return h;
}

QHash<QString, std::shared_ptr<Conexao>> &porIdentidade() {
    static QHash<QString, std::shared_ptr<Conexao>> h;
    return h;
}

// A connection that never opened: any use fails, as the system's closed
// connection object does.
Conexao &conexaoFechada() {
    static Conexao c(QStringLiteral("korv_fechada"), Motor::MySQL);
    return c;
}

QString &motivoFalha() {
    static QString m;
    return m;
}

// The last CONECTAR_BANCO failed because the server did not answer.
bool g_falhaSemResposta = false;

// Why a server that folds table names otherwise than the program needs
// is refused (`valor` is the server's lower_case_table_names).
QString avisoNomesDeTabela(const QString &arquivo, const QString &valor) {
    return QStringLiteral("O SERVIDOR INDICADO NO ARQUIVO DE CONFIGURAÇÃO ") + QDir::toNativeSeparators(arquivo) +
           QStringLiteral(" ESTÁ COM lower_case_table_names=") + valor +
           QStringLiteral(" E O SISTEMA KORVANDE EXIGE lower_case_table_names=1 (NOMES DE TABELA SEM DIFERENÇA ENTRE "
                          "MAIÚSCULAS E MINÚSCULAS). NADA FOI CRIADO NO BANCO. AJUSTE A CONFIGURAÇÃO DO SERVIDOR "
                          "(SEÇÃO [mysqld]) E REINICIE-O ANTES DE ABRIR O SISTEMA.");
}

// The server refused the account itself: unknown user or wrong password,
// a computer the account may not connect from, no right to the database.
bool contaRecusada(const QSqlError &e) {
    static const QStringList codigos{QStringLiteral("1044"), QStringLiteral("1045"), QStringLiteral("1130"),
                                     QStringLiteral("1698")};
    return codigos.contains(e.nativeErrorCode());
}

// What the administrator checks when the server refuses a station's account.
QString textoContaRecusada(const QString &caminho) {
    return QStringLiteral("O SERVIDOR DO BANCO DE DADOS RECUSOU A CONTA DESTA ESTAÇÃO. O ADMINISTRADOR DO BANCO DEVE "
                          "CONFERIR O NOME DA CONTA (LINHA \"usuario\" DE ") +
           QFileInfo(caminho).fileName() +
           QStringLiteral("), A SENHA (LINHA \"Senha\") E, NO SERVIDOR, O COMPUTADOR (HOST) DE ONDE ESSA CONTA PODE "
                          "CONECTAR: ESTE COMPUTADOR, OU 'localhost' QUANDO O SERVIDOR ESTÁ NESTE MESMO COMPUTADOR; "
                          "E SE A CONTA TEM DIREITO A ESTE BANCO.");
}

}  // namespace

void CONECTAR_BANCO(const QString &chave) {
    motivoFalha().clear();
    g_falhaSemResposta = false;
    try {
        const QString nome = arquivoDaChave(chave);
        if (nome.isEmpty()) {
            motivoFalha() = QStringLiteral("CHAVE DE BANCO DESCONHECIDA: ") + chave;
            CONEXAO_BANCO = nullptr;
            CONEXAO_ABERTA = false;
            return;
        }
        const QString caminho = QDir(pastaConfiguracao()).filePath(nome);
        auto &cache = porArquivo();
        auto it = cache.find(caminho);
        if (it != cache.end() && it.value()->aberta()) {
            CONEXAO_BANCO = it.value().get();
            CONEXAO_ABERTA = true;
            return;
        }
        ValoresConexao &v = valoresDaExecucao();
        if (!lerArquivoConfiguracao(caminho, v, &motivoFalha())) {
            // No statement may run on the connection a previous call left.
            CONEXAO_BANCO = nullptr;
            CONEXAO_ABERTA = false;
            return;
        }
        const QString ident = identidadeDe(v);
        auto &pid = porIdentidade();
        auto jt = pid.find(ident);
        if (jt != pid.end() && jt.value()->aberta()) {
            cache[caminho] = jt.value();
            CONEXAO_BANCO = jt.value().get();
            CONEXAO_ABERTA = true;
            return;
        }
        const Motor motor = ehSqlite(v) ? Motor::SQLite : Motor::MySQL;
        auto c = std::make_shared<Conexao>(QStringLiteral("korv_%1").arg(++g_sequencia), motor);
        CONEXAO_ABERTA = true;
        const bool ok = abrirConexao(*c, v);
        cache[caminho] = c;
        CONEXAO_BANCO = c.get();
        if (!ok) {
            g_falhaSemResposta = c->semResposta();
            motivoFalha() = QStringLiteral("NÃO FOI POSSÍVEL ABRIR O BANCO INDICADO NO ARQUIVO DE CONFIGURAÇÃO ") +
                            QDir::toNativeSeparators(caminho) + QStringLiteral(": ") + c->motivoDaAbertura();
            if (motor == Motor::MySQL && contaRecusada(c->db().lastError()))
                motivoFalha() += QLatin1Char('\n') + textoContaRecusada(caminho);
            CONEXAO_ABERTA = false;
            return;
        }
        if (motor == Motor::MySQL) {
            // Table names are written as the system writes them, in both
            // cases: a server that keeps their case apart would make a second
            // table beside the first. Refused before anything is created.
            const QVariant lctn = c->escalar(QStringLiteral("SELECT @@lower_case_table_names"));
            if (lctn.toInt() != 1) {
                motivoFalha() = avisoNomesDeTabela(caminho, lctn.toString());
                c->db().close();
                CONEXAO_ABERTA = false;
                return;
            }
        }
        pid[ident] = c;
    } catch (...) {
        CONEXAO_BANCO = nullptr;
        CONEXAO_ABERTA = false;
    }
}

QString motivoUltimaFalhaConexao() { return motivoFalha(); }

void FECHAR_CONEXAO() { CONEXAO_BANCO = nullptr; }

Conexao &conexao() {
    if (!CONEXAO_BANCO) return conexaoFechada();
    return *CONEXAO_BANCO;
}

Conexao &banco(const QString &chave) {
    CONECTAR_BANCO(chave);
    if (!CONEXAO_ABERTA || !CONEXAO_BANCO) {
        const QString motivo = motivoUltimaFalhaConexao();
        const QString texto =
            QStringLiteral("banco não conectado: ") + chave + (motivo.isEmpty() ? QString() : QStringLiteral(" -- ") + motivo);
        if (g_falhaSemResposta) throw ErroSemResposta(texto);
        throw ErroBanco(texto);
    }
    return *CONEXAO_BANCO;
}

void reiniciarConexoes() {
    RS_DADOS.Close();
    RS_DADOS2.Close();
    RS_COMBO.Close();
    CONEXAO_BANCO = nullptr;
    CONEXAO_ABERTA = false;
    porArquivo().clear();
    porIdentidade().clear();
    valoresDaExecucao() = ValoresConexao();
    reiniciarSimulacao();
}

}  // namespace korv
