// Transactions, and a database server that does not answer: the commit
// whose answer was lost, checked on a new session; the writes of the user's
// action that took effect; the embedded engine made by tests a server that
// stops answering.
#include "core/banco.h"
#include "core/banco_fluxo.h"
#include "core/banco_interno.h"
#include "platform/acao_usuario.h"
#include "platform/cursor_espera.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace korv {

using namespace banco_interno;

namespace {

bool g_foraSimulado = false;
bool g_respostaPerdidaSimulada = false;
bool g_pararAposConfirmacaoSimulada = false;

// The user's action whose write took effect last, and whether that write
// was the commit of a transaction (else a statement outside any).
quint64 g_acaoGravada = 0;
bool g_gravadaNaConfirmacao = false;

void marcarGravacao(bool confirmacao) {
    g_acaoGravada = acaoAtual();
    g_gravadaNaConfirmacao = confirmacao;
}

// A transaction that the action begins is its save: a write of the action
// outside any transaction before it (the session log's, a counter's) is not
// that save, and does not tell it as stored should the transaction fail.
void iniciarGravacaoDaAcao() {
    if (g_acaoGravada == acaoAtual() && !g_gravadaNaConfirmacao) g_acaoGravada = 0;
}

}  // namespace

namespace banco_interno {

bool servidorForaSimulado() { return g_foraSimulado; }

void seForaSimulado(Conexao &c, const std::function<void()> &encerrar) {
    if (c.motor() != Motor::SQLite || !g_foraSimulado) return;
    encerrar();
    throw ErroSemResposta(MSG_FORA);
}

void reiniciarSimulacao() {
    g_foraSimulado = false;
    g_respostaPerdidaSimulada = false;
}

bool ehEscrita(const QString &sql) {
    static const QRegularExpression escrita(QStringLiteral("^\\s*(?:INSERT|UPDATE|DELETE|REPLACE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return escrita.match(sql).hasMatch();
}

}  // namespace banco_interno

bool semRespostaDoServidor(Motor motor, const QSqlError &e) {
    if (motor != Motor::MySQL || e.type() == QSqlError::NoError) return false;
    if (sessaoEncerrada(e)) return true;
    // The server could not be reached or refused the connection: no server
    // on the socket or the port, an unknown host, too many connections.
    static const QStringList codigos{QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                     QStringLiteral("1040")};
    return codigos.contains(e.nativeErrorCode());
}

bool gravouNaAcao() { return g_acaoGravada != 0 && g_acaoGravada == acaoAtual(); }

TrabalhoSemGravacao::TrabalhoSemGravacao() : m_acao(g_acaoGravada), m_confirmacao(g_gravadaNaConfirmacao) {}

TrabalhoSemGravacao::~TrabalhoSemGravacao() {
    g_acaoGravada = m_acao;
    g_gravadaNaConfirmacao = m_confirmacao;
}

void simularServidorFora(bool fora) { g_foraSimulado = fora; }

void simularRespostaDaConfirmacaoPerdida(bool pararEmSeguida) {
    g_respostaPerdidaSimulada = true;
    g_pararAposConfirmacaoSimulada = pararEmSeguida;
}

void Conexao::encerrarSessaoSimulada() {
    descartarAntecipadas();
    if (m_perdida) return;
    // What the session held goes with it, as on a server that ends it.
    if (m_fluxo) m_fluxo->soltar();
    m_fluxo = nullptr;
    if (m_transacao > 0) m_db.rollback();
    m_perdida = true;
}

void Conexao::escreveu() {
    if (m_transacao > 0 && m_niveis.back().acao == acaoAtual()) m_niveis.back().escreveu = true;
    else marcarGravacao(m_transacao > 0);
}

void Conexao::conferirGravacao(ConferenciaGravacao f) {
    if (m_transacao > 0 && f) m_conferencias.append({m_transacao, std::move(f)});
}

void Conexao::iniciarTransacao() {
    if (!aberta()) {
        if (m_semResposta) throw ErroSemResposta(QStringLiteral("conexão não aberta"));
        throw ErroBanco(QStringLiteral("conexão não aberta"));
    }
    descartarAntecipadas();
    guardarFluxo();
    // The outermost transaction shows the busy cursor from its start, which
    // may wait for another station's write lock, to its end.
    std::unique_ptr<CursorOcupado> ocupado;
    if (m_transacao == 0) {
        ocupado = std::make_unique<CursorOcupado>();
        avisarGancho(*this, QStringLiteral("START TRANSACTION"));
        iniciarGravacaoDaAcao();
    }
    seForaSimulado(*this, [this] { encerrarSessaoSimulada(); });
    prepararPasso();
    if (m_transacao == 0 && m_motor == Motor::SQLite) {
        // The write lock is taken at the start, waiting (busy time-out) for
        // another station's: a transaction that reads and then writes would
        // otherwise fail at its first write when another one wrote meanwhile.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) falhar(m_motor, q.lastError(), q.lastError().text());
    } else if (m_transacao == 0) {
        if (!m_db.transaction()) {
            verificarQueda(m_db.lastError());
            // Found ended at the start, with no named lock of the old session
            // held: nothing was done yet, the transaction starts in a new one.
            if (!m_perdida || m_travas > 0) falhar(m_motor, m_db.lastError(), m_db.lastError().text());
            reabrir();
            if (!m_db.transaction()) {
                verificarQueda(m_db.lastError());
                falhar(m_motor, m_db.lastError(), m_db.lastError().text());
            }
        }
    } else {
        // A transaction inside another: a savepoint, so that undoing it
        // leaves the outer work alone.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SAVEPOINT korv_%1").arg(m_transacao))) {
            verificarQueda(q.lastError());
            falhar(m_motor, q.lastError(), q.lastError().text());
        }
    }
    if (m_transacao == 0) {
        m_conferencias.clear();
        m_tabelaInserida.clear();
        m_chaveInserida = 0;
        m_nivelInserido = 0;
        m_cursor = std::move(ocupado);
    }
    ++m_transacao;
    m_niveis.append({acaoAtual(), false});
}

Conexao::Desfecho Conexao::conferirConfirmacao() {
    QVector<ConferenciaGravacao> conferencias;
    if (!m_tabelaInserida.isEmpty()) {
        const QString tabela = m_tabelaInserida;
        const qint64 chave = m_chaveInserida;
        conferencias << [tabela, chave](Conexao &n) {
            if (n.motor() == Motor::SQLite)
                return n.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(tabela), {chave}).isValid();
            const QVariant coluna = n.escalar(
                QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_NAME = LOWER(?) AND EXTRA LIKE '%auto_increment%'"),
                {tabela});
            if (!coluna.isValid()) throw ErroBanco(QStringLiteral("tabela sem chave própria: ") + tabela);
            return n.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE `%2` = ?").arg(tabela, coluna.toString()), {chave})
                .isValid();
        };
    }
    for (const Conferencia &c : std::as_const(m_conferencias)) conferencias << c.f;
    m_conferencias.clear();
    m_tabelaInserida.clear();
    if (conferencias.isEmpty()) return Desfecho::Incerta;
    try {
        // A session of its own: this one is gone, and what it still holds
        // here (a named lock of the save) is left as it is.
        Conexao nova(m_nome + QStringLiteral("_conferencia"), m_motor);
        if (!abrirConexao(nova, m_valores)) return Desfecho::Incerta;
        for (const ConferenciaGravacao &f : conferencias)
            if (f(nova)) return Desfecho::Gravada;
        return Desfecho::NaoGravada;
    } catch (...) {
        return Desfecho::Incerta;
    }
}

void Conexao::conferirTransacaoNoCluster() {
    if (m_motor != Motor::MySQL || !m_cluster || m_transacao <= 0 || m_perdida) return;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT @@in_transaction"))) {
        verificarQueda(q.lastError());
        falhar(m_motor, q.lastError(), q.lastError().text() + QStringLiteral(" -- SELECT @@in_transaction"));
    }
    if (!q.next() || q.value(0).toInt() != 1)
        throw ErroConflitoTravas(QStringLiteral("transação desfeita pelo cluster (Deadlock) no meio da operação"));
}

void Conexao::confirmar() {
    if (m_transacao <= m_piso && m_jaDesfeitos > 0) {
        --m_jaDesfeitos;
        return;
    }
    if (m_transacao <= 0) return;
    descartarAntecipadas();
    guardarFluxo();
    if (m_transacao == 1) {
        avisarGancho(*this, QStringLiteral("COMMIT"));
        // What the transaction wrote is still in it (it is undone with the
        // transaction when the check fails).
        conferirTransacaoNoCluster();
    }
    if (m_motor == Motor::SQLite && servidorForaSimulado()) encerrarSessaoSimulada();
    const Nivel nivel = m_niveis.takeLast();
    --m_transacao;
    // The busy cursor goes with the outermost transaction, however it ends.
    const std::unique_ptr<CursorOcupado> ocupado = m_transacao == 0 ? std::move(m_cursor) : nullptr;
    // The server rolled back the work of a session that ended: a commit
    // now would confirm nothing.
    if (m_perdida) throw ErroSemResposta(MSG_PERDIDA);
    if (m_transacao == 0) {
        bool feita;
        QSqlError erro;
        if (m_motor == Motor::SQLite && g_respostaPerdidaSimulada) {
            g_respostaPerdidaSimulada = false;
            m_db.commit();
            m_perdida = true;
            if (g_pararAposConfirmacaoSimulada) g_foraSimulado = true;
            feita = false;
            erro = QSqlError(QStringLiteral("Unable to commit transaction"), MSG_FORA, QSqlError::TransactionError);
        } else {
            feita = m_db.commit();
            if (!feita) erro = m_db.lastError();
        }
        if (!feita) {
            verificarQueda(erro);
            if (!m_perdida) falhar(m_motor, erro, erro.text());
            // The session ended with the commit sent: the server stored the
            // work or undid it, and only a new session can tell which.
            switch (conferirConfirmacao()) {
            case Desfecho::Gravada:
                break;
            case Desfecho::NaoGravada:
                throw ErroSemResposta(erro.text());
            case Desfecho::Incerta:
                throw ErroConfirmacaoIncerta(erro.text());
            }
        }
        m_conferencias.clear();
        m_tabelaInserida.clear();
        if (nivel.escreveu) marcarGravacao(true);
    } else {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("RELEASE SAVEPOINT korv_%1").arg(m_transacao))) {
            verificarQueda(q.lastError());
            falhar(m_motor, q.lastError(), q.lastError().text());
        }
        // What the savepoint registered now belongs to the level around it.
        for (Conferencia &c : m_conferencias)
            if (c.nivel > m_transacao) c.nivel = m_transacao;
        if (m_nivelInserido > m_transacao) m_nivelInserido = m_transacao;
        if (nivel.escreveu) {
            if (m_niveis.back().acao == nivel.acao) m_niveis.back().escreveu = true;
            else marcarGravacao(true);
        }
    }
}

void Conexao::desfazerAcimaDoPiso() {
    while (m_transacao > m_piso) {
        desfazer();
        ++m_jaDesfeitos;
    }
}

void Conexao::desfazer() {
    if (m_transacao <= m_piso && m_jaDesfeitos > 0) {
        --m_jaDesfeitos;
        return;
    }
    if (m_transacao <= 0) return;
    descartarAntecipadas();
    try {
        guardarFluxo();
    } catch (const ErroBanco &) {
        // The session is gone or the stream broke: the rollback still runs
        // (or the server already did it).
    }
    m_niveis.removeLast();
    // What the undone level registered is undone with it.
    const int nivel = m_transacao;
    m_conferencias.removeIf([nivel](const Conferencia &c) { return c.nivel >= nivel; });
    if (m_nivelInserido >= nivel) {
        m_tabelaInserida.clear();
        m_nivelInserido = 0;
    }
    --m_transacao;
    const std::unique_ptr<CursorOcupado> ocupado = m_transacao == 0 ? std::move(m_cursor) : nullptr;
    if (m_perdida) return;  // the server already rolled it back
    if (m_transacao == 0) {
        if (!m_db.rollback()) verificarQueda(m_db.lastError());
    } else {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT korv_%1").arg(m_transacao));
        q.exec(QStringLiteral("RELEASE SAVEPOINT korv_%1").arg(m_transacao));
    }
}

}  // namespace korv
