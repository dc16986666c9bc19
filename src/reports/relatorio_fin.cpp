#include "reports/relatorio_fin.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "reports/common/pendencias.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace korv {

namespace {

const char *const PSE_PENDENCIAS = "2804";

PerfilRelatorio criarPerfil() {
    PerfilRelatorio p;
    p.classe = QStringLiteral("SIS_FRMRELATORIO_CADASTRO_FIN");
    p.legenda = QStringLiteral("RELATORIOS CADASTRO FINANCEIRO");
    p.tituloDados = QStringLiteral("RELATORIOS CADASTRO FINANCEIRO");
    p.linhasDados = {QStringLiteral("1-PERMITE CONSULTAR O CADASTRO DE RAZAO SOCIAL E OBTER RELATORIOS PARA CONSULTA"),
                     QStringLiteral("2-POR UF -ESTADO"), QStringLiteral("3-POR CIDADE"), QStringLiteral("4-BAIRRO"),
                     QStringLiteral("5-POR REGIAO"), QStringLiteral("6-POR USUARIO QUE CADASTROU")};
    p.nomeTela = QStringLiteral("RELATORIO CADFIN");
    p.cfs = 720;
    p.prefixoErro = QStringLiteral("S720");
    p.digitosErro = 3;
    p.rotinas = rotinasPadrao();
    p.rotinas.insert(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), 61);
    p.rotinas.insert(QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA"), 62);
    p.rotinas.insert(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), 168);
    p.rotinas.insert(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), 168);
    p.rotinas.insert(QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"), 62);
    p.nomesRecordados = {
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), QStringLiteral("'CARREGAR_GRIDPENDENCIA")},
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA ")},
        {QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), QStringLiteral("'CARREGAR_GRIDPDCIA_FISCAL")}};
    // The load's handler stores neither a code nor a name of its own.
    p.locaisFixos.insert(QStringLiteral("Form_Load"), QString());
    p.nomesRecordados.insert(QStringLiteral("Form_Load"), QString());
    telaPendencias(p);
    p.tiposRazao = {QStringLiteral("CLIENTE"), QStringLiteral("EMPRESA")};
    // The print heads with the chosen entity's name and the key with its
    // level: once the name box is emptied by a new kind list the search no
    // longer filters by that entity, so the choice ends with it.
    p.tipoEncerraEscolha = true;
    p.listagem = listagemPendencias();
    p.procedimento = QStringLiteral("RELATORIOS CADASTRO FINANCEIRO");
    p.processos = {{2804, QStringLiteral("PDCIA-PENDENCIAS DO RECEBIMENTO E REPARO")}};
    p.relatorios = relatoriosPendencias(2804);
    return p;
}

}  // namespace

const PerfilRelatorio &perfilRelatorioFin() {
    static const PerfilRelatorio p = criarPerfil();
    return p;
}

SIS_FRMRELATORIO_CADASTRO_FIN::SIS_FRMRELATORIO_CADASTRO_FIN() : TelaRelatorio(perfilRelatorioFin()) {}

// Only the pending-items process loads: the analytic view its detailed list
// (for "NORMAL", the only grid kind offered, as for "DETALHADA"), the
// synthetic view its groups.
void SIS_FRMRELATORIO_CADASTRO_FIN::carregar() {
    if (LBLPSE != QLatin1String(PSE_PENDENCIAS)) return;
    if (!OPTANALITICO->isChecked()) return CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    const QString grid = CMBGRID->currentText();
    if (grid == QLatin1String("DETALHADA") || grid == QLatin1String("NORMAL")) CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
}

namespace {

FiltroPendencias filtroDaTela(const TelaRelatorio &t) {
    FiltroPendencias f;
    f.relatorio = t.LBLcREL;
    const TelaRelatorio::Periodo p =
        t.periodo({QStringLiteral("EMISSÃO"), QStringLiteral("DATA EMISSÃO"), QStringLiteral("NF ENTRADA")});
    if (p.ativo) {
        f.colunaPeriodo = colunaDaBase(t.CMBFILTRO->currentText());
        f.inicio = p.inicio;
        f.fim = p.fim;
    }
    f.entidade = !t.CMBRAZAOSOCIAL->currentText().isEmpty();
    f.idtrs = t.LBLIDtRS;
    f.crs = t.LBLCRS;
    f.cmz = t.LBLCMZ;
    f.matrizFilial = t.LBLTIPOCST_RS == QLatin1String("MATRIZ + FILIAL");
    f.ordem = t.CMBORDENAR->currentText();
    return f;
}

QDate dataDaSessao() {
    const QDate d = QDate::fromString(DATA_SISTEMA, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::currentDate();
}

}  // namespace

void SIS_FRMRELATORIO_CADASTRO_FIN::AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA() {
    executar("AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA", [this] { ajustarGrid(colunasPendencias()); });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDPDCIA_FISCAL_DETALHADA() {
    executar("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", [this] {
        AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const qint32 linhas = carregarPendencias(c, filtroDaTela(*this), dataDaSessao(), *GRIDDADOS);
        FECHAR_CONEXAO();
        // Nothing found: the layout again; the total label of the grouped
        // view is not this list's and keeps its state.
        if (linhas == 0) return semResultado([this] { AJUSTAR_GRIDPDCIA_FISCAL_DETALHADA(); }, false);
        mostrarGradePreenchida(linhas);
    });
}

void SIS_FRMRELATORIO_CADASTRO_FIN::AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA() {
    executar("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", [this] {
        IDENTIFICAR_RELATORIO();
        ajustarGrid(colunasGrupos());
    });
}

// The groups of this run only: filled under the run's key, read back and
// removed.
void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA() {
    executar("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", [this] {
        const qint32 cus = qint32(USUARIO_ATUAL);
        QString execucao;
        FiltroPendencias f = filtroDaTela(*this);
        // The grouped view takes the entity by its own key only.
        f.matrizFilial = false;
        NiveisAgrupamento n;
        n.razao = marcado(CHKAGRP_RAZAO);
        n.status = marcado(CHKAGRP_STATUS);
        // The fill's first step takes the run's key, removing what earlier
        // runs left behind.
        executar("CARREGAR_GRIDPDCIA_FISCAL", [&] {
            execucao = novaExecucao(banco(QStringLiteral("KORVANDE")), cus);
            agruparPendencias(banco(QStringLiteral("KORVANDE")), f, n, cus, execucao);
            FECHAR_CONEXAO();
        });
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        qint64 total = 0;
        const qint32 linhas = lerGrupos(c, cus, execucao, CMBORDENAR->currentText(), &total, *GRIDDADOS);
        descartarGrupos(c, cus, execucao);
        FECHAR_CONEXAO();
        mostrarGradePreenchida(linhas);
        if (linhas > 0 && OPTSINTETICO->isChecked()) {
            LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(total));
            LBLQTDE_REG->show();
        }
    });
}

}  // namespace korv
