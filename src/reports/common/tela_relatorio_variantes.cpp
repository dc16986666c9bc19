// The routines a report or query screen carries as variants of the
// pending-items module, run on the screen by name: each reads the screen's
// choices (report, period, entity, sector, product, order, grouping boxes,
// the texts a print carries) and does to the screen what it does: the grid
// laid out or filled, the result's count, total, buttons, frame and tab,
// the not-found message, the hidden labels of the detailed rows, the
// grouping key of the grouped layout, a print of the grid on the current
// printer. Each step records its failures under its routine's code and
// name.
#include "reports/common/tela_relatorio.h"

#include "core/banco.h"
#include "core/contexto.h"
#include "core/globais.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "reports/common/painel_produto.h"
#include "reports/common/pendencias.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

const char *const MATRIZ_FILIAL = "MATRIZ + FILIAL";

// A date box's day as yyyy-mm-dd ("" when it holds no valid day).
QString iso(const MaskEdBox *m) {
    const QDate d = QDate::fromString(m->Text(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate dataDaSessao() {
    const QDate d = QDate::fromString(DATA_SISTEMA, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::currentDate();
}

Conexao &principal() { return banco(QStringLiteral("KORVANDE")); }

}  // namespace

PedidoVariante TelaRelatorio::pedidoDaTela() const {
    PedidoVariante p;
    FiltroPendencias &f = p.filtro;
    f.relatorio = LBLcREL;
    f.base = CMBFILTRO->currentText();
    f.tipoPeriodo = CMBDATA->currentText();
    f.valorPeriodo = MSKDATA->Text();
    if (f.tipoPeriodo == QLatin1String("PERIODO")) {
        f.inicio = iso(MSKDATAINICIO);
        f.fim = iso(MSKDATAFIM);
        if (f.fim.isEmpty()) f.inicio.clear();
    }
    // The entity picker's choice, on a screen that carries the picker.
    f.entidade = m_p.seletorEntidade && !CMBRAZAOSOCIAL->currentText().isEmpty();
    f.idtrs = LBLIDtRS;
    f.idcrs = LBLIDcRS;
    f.crs = LBLCRS;
    f.cmz = LBLCMZ;
    f.matrizFilial = LBLTIPOCST_RS == QLatin1String(MATRIZ_FILIAL);
    f.ordem = CMBORDENAR->currentText();
    f.setor = LBLSETserv;
    if (const auto *produto = findChild<PainelProduto *>()) f.produto = produto->LBLCODPROD;
    f.status = statusEscolhido();
    p.matrizFilial = f.matrizFilial;
    // The grouping boxes the screen has among its own.
    if (marcado(grupo(QStringLiteral("CHKAGRP_RAZAO")))) p.grupos << ParteGrupo::Razao;
    if (marcado(grupo(QStringLiteral("CHKAGRP_STATUS")))) p.grupos << ParteGrupo::Status;
    p.cus = qint32(USUARIO_ATUAL);
    p.hoje = dataDaSessao();
    p.pse = LBLPSE;
    p.prc = LBLPRC;
    return p;
}

TextosImpressao TelaRelatorio::textosDaTela() const {
    TextosImpressao t;
    // The firm as the main panel shows it.
    const auto painel = contextoPainel();
    t.empresa = painel ? painel->LBLEMPRESA : QString();
    t.operacao = CMBOPCAO->currentText();
    t.processo = CMBSEL->currentText();
    t.relatorio = CMBRELATORIO->currentText();
    t.chave = CHAVE_RELATORIO;
    t.ordem = CMBORDENAR->currentText();
    t.itens = LBLITENSELECIONADOS->text();
    t.base = CMBFILTRO->currentText();
    t.tipoPeriodo = CMBDATA->currentText();
    t.valorPeriodo = MSKDATA->Text();
    t.inicio = MSKDATAINICIO->Text();
    t.fim = MSKDATAFIM->Text();
    t.razao = LBLRAZAOSOCIAL->text();
    return t;
}

void TelaRelatorio::descartarCarga() {
    if (m_execucaoCarga.isEmpty()) return;
    const QString execucao = std::exchange(m_execucaoCarga, QString());
    try {
        descartarGrupos(principal(), qint32(USUARIO_ATUAL), execucao);
        FECHAR_CONEXAO();
    } catch (...) {
        // Work rows of this user's run that nothing reads; a later removal
        // of the run's rows takes them.
    }
}

bool TelaRelatorio::executarVariante(const QString &variante, const QString &rotina) {
    const VariantePendencias *v = variantePendencias(m_p, variante);
    const RotinaVariante *r = v ? v->rotina(rotina) : nullptr;
    if (!r) return false;
    // The rows of a fill run alone before on this screen.
    descartarCarga();
    // The layouts the lists run, under their own codes.
    const RotinaVariante *gradeDetalhada = rotinaDaAcao(*v, AcaoVariante::GradeDetalhada);
    const RotinaVariante *gradeAgrupadaDe = rotinaDaAcao(*v, AcaoVariante::GradeAgrupada);
    const RotinaVariante *cargaDe = rotinaDaAcao(*v, AcaoVariante::Carga);
    PedidoVariante p = pedidoDaTela();

    auto ajustarDetalhada = [&] {
        const RotinaVariante &g = gradeDetalhada ? *gradeDetalhada : *r;
        tratar(g.local, g.nome, [&] {
            ajustarGrid(colunasPendencias());
            // The current cell ends on the last title written.
            GRIDDADOS->setCol(GRIDDADOS->Cols() - 1);
        });
    };
    // The group's number and its quantity titled over the grid as it is:
    // its cells cleared, one row, the other columns kept untitled.
    auto titularItemQtde = [this](const QVector<ColunaGrade> &colunas) {
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->hide();
        GRIDDADOS->Clear();
        GRIDDADOS->show();
        BtImp->hide();
        if (GRIDDADOS->Cols() < 2) GRIDDADOS->setCols(2);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
        for (int c = 0; c < 2 && c < colunas.size(); ++c) {
            GRIDDADOS->setTextMatrix(0, c, colunas[c].titulo);
            GRIDDADOS->setColWidth(c, colunas[c].largura);
            GRIDDADOS->setColAlignment(c, colunas[c].alinhamento);
        }
    };
    auto ajustarAgrupada = [&] {
        const RotinaVariante &g = gradeAgrupadaDe ? *gradeAgrupadaDe : *r;
        tratar(g.local, g.nome, [&] {
            ITENS_SELECIONADOS = 0;
            if (v->gradeIdentifica) IDENTIFICAR_RELATORIO();
            p.chave = CHAVE_AGRUPAMENTO;
            const QVector<ColunaGrade> colunas = gradeAgrupada(*v, CHAVE_AGRUPAMENTO, p.matrizFilial);
            if (v->layoutSoItemQtde) titularItemQtde(colunas);
            else ajustarGrid(colunas);
            // The current cell ends on the last title the layout writes: on
            // a grid of the group's name, or a layout of the two titles alone,
            // "QTDE", the name's column being the grid's own.
            GRIDDADOS->setCol(v->gradeSoNome || v->layoutSoItemQtde ? 1 : GRIDDADOS->Cols() - 1);
        });
    };
    // The fill under a new run's key: the grid cut to its title row when
    // the statement found items.
    auto encher = [&](const RotinaVariante &em) {
        p.execucao.clear();
        tratar(em.local, em.nome, [&] {
            p.execucao = novaExecucao(principal(), p.cus);
            const qint32 grupos = encherVariante(principal(), *v, p);
            FECHAR_CONEXAO();
            if (grupos > 0) GRIDDADOS->setRows(1);
        });
    };

    switch (r->acao) {
    case AcaoVariante::GradeDetalhada:
        ajustarDetalhada();
        break;
    case AcaoVariante::GradeAgrupada:
        ajustarAgrupada();
        break;
    case AcaoVariante::ListaDetalhada:
        ajustarDetalhada();
        tratar(r->local, r->nome, [&] {
            p.destino = GRIDDADOS;
            const ResultadoVariante lista = listarVariante(principal(), *v, p);
            FECHAR_CONEXAO();
            if (lista.linhasGrade == 0) return semResultado(ajustarDetalhada, false);
            // What the last row that had each left in the hidden labels.
            if (lista.ultimaPrnfe > 0) LBLPRNFE = GRIDDADOS->TextMatrix(lista.ultimaPrnfe, 7);
            if (lista.ultimaRmr > 0) LBLRMR = GRIDDADOS->TextMatrix(lista.ultimaRmr, 8);
            if (lista.ultimaDtNfe > 0) LBLDT_NFE = GRIDDADOS->TextMatrix(lista.ultimaDtNfe, 9).right(10);
            mostrarGradePreenchida(lista.linhasGrade);
        });
        break;
    case AcaoVariante::Carga:
        encher(*r);
        m_execucaoCarga = p.execucao;
        break;
    case AcaoVariante::ListaAgrupada:
        encher(cargaDe ? *cargaDe : *r);
        ajustarAgrupada();
        tratar(r->local, r->nome, [&] {
            // A layout of the two titles leaves the grid's count as it was:
            // the list lays it out for the name it writes in column 6.
            if (v->layoutSoItemQtde) {
                GRIDDADOS->definirColunas(gradeAgrupada(*v, CHAVE_AGRUPAMENTO, p.matrizFilial));
                GRIDDADOS->setCol(1);
            }
            p.destino = GRIDDADOS;
            const ResultadoVariante grupos = lerVariante(principal(), *v, p);
            FECHAR_CONEXAO();
            if (grupos.linhasGrade == 0) return semResultado(ajustarAgrupada, true);
            mostrarGradePreenchida(grupos.linhasGrade);
            if (OPTSINTETICO->isChecked()) {
                LBLQTDE_REG->setText(QStringLiteral("Qtde Total de Registros >> %1").arg(grupos.total));
                LBLQTDE_REG->show();
            }
        });
        break;
    case AcaoVariante::Impressao:
        // On the printer in use, from the grid and the screen's texts.
        tratar(r->local, r->nome, [&] {
            PAGINA = 0;
            PAGINA = imprimirVariante(*v, *r, textosDaTela(), *GRIDDADOS, &ITEM_IMPRESSO);
        });
        break;
    }
    return true;
}

}  // namespace korv
