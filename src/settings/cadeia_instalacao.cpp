#include "settings/cadeia_instalacao.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"

#include <QList>
#include "ui/registro_telas.h"

namespace korv {

namespace {

struct Estado {
    QString pagina;      // class name of the page being shown
    int seguinte = 0;    // step the page asked to go on from; 0: none said
    bool abortada = false;
    bool seguranca = false;
    bool modulo = false;  // a module page advanced: its list ends with the module end step
};

Estado &estado() {
    static Estado e;
    return e;
}

struct LinhaAnotada {
    QString banco, tabela, coluna;
    QVariant chave;
};

QList<LinhaAnotada> &linhas() {
    static QList<LinhaAnotada> l;
    return l;
}

bool sim(const QString &opcao) { return opcao == QLatin1String("S"); }

}  // namespace

bool CadeiaInstalacao::ehPagina(const QString &classe) {
    return !estado().pagina.isEmpty() && estado().pagina == classe;
}

void CadeiaInstalacao::avancar(int passo, bool seguranca) {
    estado().seguinte = passo;
    estado().seguranca = seguranca;
}

void CadeiaInstalacao::avancarDoModulo(int passo) {
    estado().seguinte = passo;
    estado().modulo = true;
}

void CadeiaInstalacao::abortar() { estado().abortada = true; }

void CadeiaInstalacao::anotarLinha(const QString &chaveBanco, const QString &tabela, const QString &coluna,
                                   const QVariant &chave) {
    linhas().append({chaveBanco, tabela, coluna, chave});
}

void CadeiaInstalacao::desfazerLinhas() {
    // Table and column names are the program's own constants.
    QStringList bancos;
    for (const LinhaAnotada &l : linhas())
        if (!bancos.contains(l.banco)) bancos << l.banco;
    for (const QString &b : bancos) {
        Conexao &c = banco(b);
        emTransacao(c, [&] {
            for (int i = linhas().size() - 1; i >= 0; --i) {
                const LinhaAnotada &l = linhas().at(i);
                if (l.banco != b) continue;
                c.executar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(l.tabela, l.coluna), {l.chave});
            }
        });
        FECHAR_CONEXAO();
    }
    linhas().clear();
}

void CadeiaInstalacao::limparLinhas() { linhas().clear(); }

int CadeiaInstalacao::linhasAnotadas() { return int(linhas().size()); }

QString CadeiaInstalacao::telaDoPasso(int passo) {
    switch (passo) {
    case 1: return QStringLiteral("SIS_FRMCONFSEGURANCA");
    case 2: return QStringLiteral("SIS_FRMCONFESTOQUE");
    case 3: return QStringLiteral("SIS_FRMCONFVENDAS");
    // The fiscal settings are the page of the fiscal-notes option.
    case 4: return QStringLiteral("SIS_FRMCONFIGURACAO_FISCAL");
    case 5: return QStringLiteral("SIS_FRMCONFFINANCEIRO");
    case 6: return QStringLiteral("SIS_FRMCONFESTATISTICA");
    case 7: return QStringLiteral("SIS_FRMCONFBANCODADOS");
    default: return QString();  // 8 is the end
    }
}

bool CadeiaInstalacao::condicao(int passo, bool seguranca) {
    const OpcoesInstalacao &o = OPCOES_INSTALACAO;
    switch (passo) {
    case 1: return seguranca;
    case 2: return sim(o.ESTOQUE);
    case 3: return sim(o.VENDAS);
    case 4: return sim(o.NOTA);
    case 5: return sim(o.FINANCEIRO);
    case 6: return sim(o.ESTATISTICA);
    case 7: return sim(o.BANCO);
    default: return false;
    }
}

int CadeiaInstalacao::proximoPasso(int passo, bool seguranca) {
    for (int p = qMax(passo, 1); p <= 7; ++p) {
        if (!condicao(p, seguranca)) continue;
        const QString t = telaDoPasso(p);
        if (!t.isEmpty() && telaRegistrada(t)) return p;
    }
    return 8;
}

namespace {

// Shows one page of the chain and gives what it said when it closed. A page
// shown over one that stays open hands that one its own state back.
Estado mostrarPagina(const QString &classe) {
    Estado &e = estado();
    const Estado abaixo = e;
    e = Estado{};
    e.pagina = classe;
    abrirTela(classe);
    const Estado fim = e;
    e = abaixo;
    return fim;
}

// The end step of a module page's list, past its last option: without the
// database page, a resale and technical-service firm gets the
// technical-service settings before the main panel.
bool servicoNoFim() {
    const OpcoesInstalacao &o = OPCOES_INSTALACAO;
    const QString servico = QStringLiteral("SIS_FRMCONFIGURACAO_SERVAT");
    return !sim(o.BANCO) && o.SISTEMA == QLatin1String("REVSERVINFO") && telaRegistrada(servico);
}

// Runs the steps from `passo`; false when a page abandoned. Over a page that
// stays open, a page closed without advancing also stops the run: the page
// beneath is in front again. `modulo`: the list is a module page's, which
// ends with the module end step (a page that goes on from the end itself,
// as the technical-service page, goes to the main panel at once).
bool percorrer(int passo, bool seguranca, bool sobPagina, bool modulo) {
    int p = CadeiaInstalacao::proximoPasso(passo, seguranca);
    bool fimDoModulo = modulo && passo < 8;
    for (;;) {
        const bool servico = p > 7 && fimDoModulo && servicoNoFim();
        if (p > 7 && !servico) return true;
        const Estado fim = mostrarPagina(servico ? QStringLiteral("SIS_FRMCONFIGURACAO_SERVAT")
                                                 : CadeiaInstalacao::telaDoPasso(p));
        if (fim.abortada || (sobPagina && fim.seguinte == 0)) return false;
        if (servico) return true;
        // A page that closes without saying where to go on (one that knows
        // nothing of the chain) continues at the step after its own.
        const int de = fim.seguinte > 0 ? fim.seguinte : p + 1;
        fimDoModulo = fim.modulo && de < 8;
        p = CadeiaInstalacao::proximoPasso(de, seguranca);
    }
}

}  // namespace

bool CadeiaInstalacao::seguirSobre(int passo) {
    const bool fim = percorrer(passo, false, true, true);
    estado().seguinte = 8;
    return fim;
}

bool CadeiaInstalacao::mostrar(const QString &classe) { return !mostrarPagina(classe).abortada; }

bool CadeiaInstalacao::iniciar() {
    struct Fim {
        ~Fim() { limparLinhas(); }
    } fimDaExecucao;
    const Estado fim = mostrarPagina(QStringLiteral("SIS_FRMCONFGERAL"));
    if (fim.abortada) return false;
    // Closed without advancing: the chain ends with this page.
    if (fim.seguinte == 0) return true;
    return executar(fim.seguinte, fim.seguranca);
}

bool CadeiaInstalacao::executar(int passo, bool seguranca) { return percorrer(passo, seguranca, false, false); }

}  // namespace korv
