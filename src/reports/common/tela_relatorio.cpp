// The report screen, one implementation for every profile: its life cycle,
// the checks before a search, the filters, the entity picker, the address
// cascade and the result page. The layout, the print road and the
// statements stand in files of their own.
#include "reports/common/tela_relatorio.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/contador_geral.h"
#include "core/globais.h"
#include "core/razao.h"
#include "core/entidades.h"
#include "core/texto.h"
#include "core/validar.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "reports/common/painel_produto.h"
#include "reports/common/tela_relatorio_dados.h"
#include "ui/painel_pesquisa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

const char *const TITULO_AVISO = "ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO";

QString u(const char *t) { return QString::fromUtf8(t); }

// A filled single box through its kind's validator.
bool validarPeriodo(TipoPeriodo::Validador v, const QString &texto) {
    switch (v) {
    case TipoPeriodo::Validador::Nenhum: return true;
    case TipoPeriodo::Validador::Data: return VALIDAR_DATA(texto);
    case TipoPeriodo::Validador::MesAno: return VALIDAR_MES_ANO(texto);
    case TipoPeriodo::Validador::DiaMes: return VALIDAR_DIA_MES(texto);
    case TipoPeriodo::Validador::DiaAno: return VALIDAR_DIA_ANO(texto);
    case TipoPeriodo::Validador::Ano: return VALIDAR_ANO(texto);
    }
    return true;
}

// Every input of the period kinds hidden.
void esconderPeriodo(TelaRelatorio &t) {
    for (QWidget *w : {static_cast<QWidget *>(t.MSKDATAINICIO), static_cast<QWidget *>(t.MSKDATAFIM),
                       static_cast<QWidget *>(t.MSKDATA), static_cast<QWidget *>(t.LBLINICIO),
                       static_cast<QWidget *>(t.LBLFIM), static_cast<QWidget *>(t.LBLMDATA),
                       static_cast<QWidget *>(t.CMBPB), static_cast<QWidget *>(t.CMBANO)})
        w->hide();
}

// "dd/mm/yyyy" as "yyyy-mm-dd".
QString iso(const QString &d) { return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.left(2); }

// A profile's focus order: Tab walks its controls in that order, and the
// first of them on view takes the focus when the screen opens.
void aplicarOrdemFoco(TelaRelatorio &t, const QStringList &ordem) {
    QWidget *anterior = nullptr, *primeiro = nullptr;
    for (const QString &nome : ordem) {
        auto *w = t.findChild<QWidget *>(nome);
        if (!w) continue;
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
        if (!primeiro && w->isVisibleTo(&t) && w->isEnabled()) primeiro = w;
    }
    if (primeiro) primeiro->setFocus(Qt::OtherFocusReason);
}

}  // namespace

QVariant codigoRotulo(const QString &t) { return numeroOuNulo(t.trimmed()); }

bool marcado(const QCheckBox *c) { return c && c->checkState() == Qt::Checked; }

TelaRelatorio::TelaRelatorio(const PerfilRelatorio &perfil) : m_p(perfil) {
    setObjectName(m_p.classe);
    setWindowTitle(m_p.legenda);
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // A member without operation handling: the base's handler of the
    // operation combo goes, so a choice sets no process and no mode.
    if (!m_p.tratarOperacao) QObject::disconnect(CMBSEL, &QComboBox::activated, this, nullptr);
    if (m_p.recebeFilial) Receptores<ReceptorFilial>::registrar(m_p.nomeTela, this);

    // Load: the display name, then the start mode.
    rotina("Form_Load", [this] {
        TELA_ATUAL = m_p.nomeTela;
        TELA_PRONTA = QStringLiteral("NAO");
        LBLFORMULARIO = m_p.nomeTela;
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
    aplicarOrdemFoco(*this, m_p.ordemFoco);
}

TelaRelatorio::~TelaRelatorio() {
    if (m_p.recebeFilial) Receptores<ReceptorFilial>::remover(m_p.nomeTela, this);
}

QString TelaRelatorio::localDe(const QString &rotina) const {
    return m_p.local(rotina == QLatin1String("CARREGAR_COMBO") ? QStringLiteral("PREPARAR_RELATORIO") : rotina);
}

QString TelaRelatorio::nomeRecordado(const QString &rotina) const {
    return m_p.nomeRecordado(rotina == QLatin1String("CARREGAR_COMBO") ? QStringLiteral("PREPARAR_RELATORIO") : rotina);
}

bool TelaRelatorio::eventFilter(QObject *o, QEvent *e) {
    // The screen's own lists whose pick starts a routine: only a pick from
    // the list does (its member's panels name theirs through
    // escolhaSoPelaLista).
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel) {
        for (QComboBox *c : {CMBOPCAO, CMBFILTRO, CMBDATA, CMBORDENAR, CMBTIPORAZAO, CMBRAZAOSOCIAL, CMBSTATUS,
                             CMBESTADO_CST, CMBCIDADE_CST, CMBBAIRRO_CST, CMBLOGRADOURO_CST})
            if (escolhaForaDaLista(c, o, e)) return true;
    }
    // The box is left when the focus goes to another control of the screen;
    // another window or a popup taking it leaves nothing.
    if (o == CHKAGRP_RAZAO && e->type() == QEvent::FocusOut && m_p.avisoAgrupamentoRazao) {
        const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) CHKAGRP_RAZAO_LostFocus();
        return false;
    }
    if (o == MSKDATAINICIO && e->type() == QEvent::KeyPress) {
        // Digits and Backspace pass; Enter also moves on to the last day.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MSKDATAFIM->setFocus();
            return true;
        }
        // Only "0" to "9" and Backspace of the characters typed: a digit of
        // another script would reach the date checks as a character they
        // cannot read, and a control key (Ctrl+V, Ctrl+X, ...) is a
        // character too. Tab, Shift+Tab and Delete are no characters here:
        // they move the focus and edit as in every box.
        const QString t = k->text();
        const bool semCaractere =
            t.isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Delete;
        if (!semCaractere && t[0] != QLatin1Char('\b') && (t[0] < QLatin1Char('0') || t[0] > QLatin1Char('9')))
            return true;
    }
    return Tela::eventFilter(o, e);
}

// ---- Spine -------------------------------------------------------------------------

void TelaRelatorio::aposIdentificar() {
    LBLSELECAOVISIVEL->setText(LBLSELECAO);
    CMBSEL->setCurrentIndex(-1);
}

void TelaRelatorio::LIMPAR_CAMPOS() {
    if (m_p.limpezaVazia) return;
    rotina("LIMPAR_CAMPOS", [this] {
        CMBRAZAOSOCIAL->setEditText(QString());
        LBLCMZ.clear();
        LBLCRS.clear();
        LBLNIVELATUAL.clear();
        LBLTIPOCST_RS.clear();
        CMBTIPORAZAO->setEditText(QString());
    });
}

void TelaRelatorio::aoEscolherOperacao(qint32) {
    rotina("CMBSEL_Click", [this] {
        LBLPROCESSO = QStringLiteral("INFORMAR");
        INICIAR_TELA();
    });
}

void TelaRelatorio::CARREGAR_COMBO() { prepararRelatorio(); }

void TelaRelatorio::prepararRelatorio() {
    if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CARREGAR_COMBO_RELATORIO_PSE(CMBOPCAO, LBLPSE);
        CMBOPCAO->setCurrentIndex(-1);
    } else if (LBLPROCESSO == QLatin1String("RELATORIO") && !m_p.tiposRazao.isEmpty()) {
        // The entity kinds of the member; with none the kind box stays as it was.
        CMBTIPORAZAO->clear();
        CMBTIPORAZAO->addItems(m_p.tiposRazao);
        CMBTIPORAZAO->setEditText(m_p.tiposRazao.value(0));
        CMBTIPORAZAO_Click();
    }
}

void TelaRelatorio::CMBOPCAO_Click() {
    rotina("CMBOPCAO_Click", [this] {
        if (CMBOPCAO->currentText().isEmpty()) return;
        // The code of the report picked (names may repeat), while the
        // catalogue still has it under that name; otherwise, and for a text
        // that is no item's, the report is looked up by name.
        const QVariant escolhido = codigoDaEscolha(CMBOPCAO);
        qint32 crel = 0;
        if (escolhido.isValid()) {
            crel = relatorioEscolhido(banco(QStringLiteral("KORVANDE_DOC")), escolhido, CMBOPCAO->currentText());
            FECHAR_CONEXAO();
        }
        if (crel == 0) crel = BUSCAR_CREL(CMBOPCAO->currentText());
        LBLcREL = QString::number(crel);
        LBLPROCESSO = QStringLiteral("RELATORIO");
        INICIAR_TELA();
    });
}

void TelaRelatorio::MOSTRAR_BOTOES() {
    rotina("MOSTRAR_BOTOES", [this] {
        for (QPushButton *b : {BtSair, BtImp, BTCANCELAR, BTPESQUISAR, BTEXCEL}) b->hide();
        BTAJUDA->show();
        BtSair->show();
        if (LBLPROCESSO == QLatin1String("INICIAR")) return;
        BTCANCELAR->show();
        if (LBLPROCESSO == QLatin1String("RELATORIO") &&
            (m_p.pesquisarSempre || m_p.pesquisaImediata.contains(LBLcREL)))
            BTPESQUISAR->show();
    });
}

void TelaRelatorio::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(FRADADOS),
                       static_cast<QWidget *>(TABGERAL), static_cast<QWidget *>(FRAPESQUISA_FISCAL),
                       static_cast<QWidget *>(FRARAZAOSOCIAL),
                       static_cast<QWidget *>(FRAMOSTRARRS), static_cast<QWidget *>(FRADATAS),
                       static_cast<QWidget *>(FRARELATORIO), static_cast<QWidget *>(FRAAGRUPAMENTO),
                       static_cast<QWidget *>(FRARESULTADO), static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
    for (QWidget *w : m_quadrosExtras) w->hide();
    for (TabStrip *t : m_abasExtras) {
        t->hide();
        for (int i = 0; i < t->Tabs(); ++i) t->setTabVisible(i, false);
    }
    // The selection frame shows in each of the three modes; a word of no
    // mode leaves the working area empty.
    const bool modo = LBLPROCESSO == QLatin1String("INICIAR") || LBLPROCESSO == QLatin1String("INFORMAR") ||
                      LBLPROCESSO == QLatin1String("RELATORIO");
    if (modo) {
        FRAOPCAO->setEnabled(true);
        FRAOPCAO->show();
    }
    if (LBLPROCESSO == QLatin1String("INICIAR")) {
        LBLAJUDA->setText(m_p.ajudaInicio);
        LBLAJUDA->show();
        FRADADOS->show();
    } else if (LBLPROCESSO == QLatin1String("INFORMAR")) {
        CMBOPCAO->setEnabled(true);
        CMBOPCAO->show();
        LBLAJUDA->setText(u("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        LBLAJUDA->show();
        FRADADOS->show();
    } else if (LBLPROCESSO == QLatin1String("RELATORIO")) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"));
        LBLAJUDA->show();
        CMBOPCAO->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(0, true);
        FRAPESQUISA_FISCAL->setEnabled(true);
        FRAPESQUISA_FISCAL->show();
        if (m_p.seletorEntidade) FRARAZAOSOCIAL->show();
        aoMostrarPesquisa();
        FRADATAS->show();
        if (m_p.opcoesRelatorio) {
            FRARELATORIO->show();
            OPTANALITICO_Click();
        }
        // The extra pages of the process, with their inner tabs and frames.
        for (int i = 0; i < m_p.paginasExtras.size(); ++i) {
            const PaginaRelatorio &pg = m_p.paginasExtras[i];
            if (pg.oculta || (!pg.pse.isEmpty() && pg.pse != LBLPSE)) continue;
            if (m_p.paginaDasVisoes != 1 + i) TABGERAL->setTabVisible(1 + i, true);
            if (auto *q = quadroDaTela(pg.quadro)) q->show();
            if (TabStrip *t = abasInternas(pg.abas)) {
                t->show();
                for (int j = 0; j < t->Tabs(); ++j) t->setTabVisible(j, true);
                for (const SubpaginaRelatorio &sp : pg.subpaginas)
                    if (auto *q = quadroDaTela(sp.quadro)) q->show();
            }
        }
        if (m_p.agrupamentoAoEntrar) TABGERAL->setTabVisible(m_p.paginaAgrupamento, true);
        if (m_p.resultadoAoEntrar) TABGERAL->setTabVisible(m_p.paginaResultado, true);
        aoEntrarRelatorio();
        TABGERAL->setTab(0);
        aplicarBaseFixa();
    }
}

// A report whose date basis is fixed: one entry, locked.
void TelaRelatorio::aplicarBaseFixa() {
    for (const BaseFixa &b : m_p.basesFixas) {
        if (!b.pse.isEmpty() && LBLPSE != b.pse) continue;
        if (!b.pseDiferente.isEmpty() && LBLPSE == b.pseDiferente) continue;
        if (!b.operacao.isEmpty() && CMBSEL->currentText() != b.operacao) continue;
        if (CMBOPCAO->currentText() != b.relatorio) continue;
        FRADATAS->show();
        CMBFILTRO->clear();
        CMBFILTRO->addItem(b.base);
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO->setEnabled(false);
        CMBFILTRO_Click();
        return;
    }
}

bool TelaRelatorio::grupoMarcado() const {
    for (const QString &nome : m_p.gruposContados)
        if (marcado(findChild<QCheckBox *>(nome))) return true;
    return false;
}

void TelaRelatorio::CONSISTE() {
    rotina("CONSISTE", [this] {
        FLAG_CONSISTE.clear();
        auto recusar = [](const char *texto) {
            MsgBox(u(texto));
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (CMBFILTRO->currentText() != u("NÃO FILTRAR") && !CMBDATA->currentText().isEmpty()) {
            CONSISTE_TEMPO();
            if (FLAG_CONSISTE == QLatin1String("VER")) return;
        }
        if (!m_p.pseRegra48.isEmpty() && LBLPSE == m_p.pseRegra48 && LBLcREL == QLatin1String("48")) {
            const char *semEscolha = "SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA";
            if (m_p.regra48Produto) {
                // The product of the screen's product block, the only choice it asks for.
                const PainelProduto *produto = findChild<PainelProduto *>();
                if (!produto || produto->LBLCODPROD.isEmpty()) return recusar(semEscolha);
            } else {
                if (LBLCRS.isEmpty()) return recusar(semEscolha);
                if (!m_p.regra48SoEntidade && CMBRELATORIO->currentText() == QLatin1String("SAIDA"))
                    return recusar("NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA "
                                   "FISCAL , PARA REALIZAR A PESQUISA");
                if (!m_p.regra48SoEntidade && CMBDATA->currentText().isEmpty())
                    return recusar("SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A "
                                   "PESQUISA");
            }
        }
        if (OPTSINTETICO->isChecked() && !grupoMarcado())
            recusar("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU "
                    "NOTA FISCAL OU STATUS DO PROCESSO KORVANDE (SPS), PARA REALIZAR A PESQUISA");
    });
}

const TipoPeriodo *TelaRelatorio::tipoPeriodo() const {
    for (const TipoPeriodo &t : m_p.periodos)
        if (t.texto == CMBDATA->currentText()) return &t;
    return tipoPeriodoDe(CMBDATA->currentText());
}

void TelaRelatorio::CONSISTE_TEMPO() {
    rotina("CONSISTE_TEMPO", [this] {
        FLAG_CONSISTE.clear();
        auto recusar = [](const QString &texto, QWidget *foco) {
            MsgBox(texto, Botoes::Ok, Icone::Informacao, u(TITULO_AVISO));
            if (foco) foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
        };
        auto falhou = [] { FLAG_CONSISTE = QStringLiteral("VER"); };
        if (CMBFILTRO->currentText().isEmpty())
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
        if (CMBDATA->currentText().isEmpty()) return;
        const TipoPeriodo *t = tipoPeriodo();
        if (!t) return;
        switch (t->forma) {
        case TipoPeriodo::Forma::Intervalo:
            if (MSKDATAINICIO->Text() == t->vazio) return recusar(t->mensagemVazio, MSKDATAINICIO);
            if (MSKDATAFIM->Text() == t->vazio) return recusar(t->mensagemFimVazio, MSKDATAFIM);
            if (!VALIDAR_DATA(MSKDATAINICIO->Text()) || !VALIDAR_DATA(MSKDATAFIM->Text()) ||
                !VALIDAR_PERIODO(MSKDATAINICIO->Text(), MSKDATAFIM->Text()))
                return falhou();
            break;
        case TipoPeriodo::Forma::SubAno:
            if (CMBPB->currentText().isEmpty()) return recusar(t->mensagemVazio, CMBPB);
            if (CMBANO->currentText().isEmpty()) return recusar(t->mensagemFimVazio, t->focoNoAno || m_p.anoVazioFocaAno ? CMBANO : CMBPB);
            break;
        default:
            if (MSKDATA->Text() == t->vazio) return recusar(t->mensagemVazio, MSKDATA);
            if (!validarPeriodo(t->validador, MSKDATA->Text())) return falhou();
            break;
        }
    });
}

TelaRelatorio::Periodo TelaRelatorio::periodo(const QStringList &bases) const {
    Periodo p;
    const TipoPeriodo *t = tipoPeriodo();
    if (!t || !bases.contains(CMBFILTRO->currentText())) return p;
    switch (t->forma) {
    case TipoPeriodo::Forma::Dia:
        if (MSKDATA->Text() == t->vazio) return p;
        p.inicio = p.fim = iso(MSKDATA->Text());
        break;
    case TipoPeriodo::Forma::MesAno: {
        if (MSKDATA->Text() == t->vazio) return p;
        const QString m = MSKDATA->Text();
        const QDate d(m.mid(3, 4).toInt(), m.left(2).toInt(), 1);
        if (!d.isValid()) return p;
        p.inicio = d.toString(QStringLiteral("yyyy-MM-dd"));
        p.fim = d.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        break;
    }
    case TipoPeriodo::Forma::Intervalo:
        p.inicio = iso(MSKDATAINICIO->Text());
        p.fim = iso(MSKDATAFIM->Text());
        break;
    case TipoPeriodo::Forma::Caixa:
    case TipoPeriodo::Forma::SubAno:
        // No loader of the family reads these kinds yet.
        return p;
    }
    p.ativo = true;
    return p;
}

void TelaRelatorio::BTPESQUISAR_Click() {
    rotina("BTPESQUISAR_Click", [this] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Cursor {
            ~Cursor() { QApplication::restoreOverrideCursor(); }
        } cursor;
        if (!m_p.validaApenas) carregar();
        BTPESQUISAR->hide();
    });
}

void TelaRelatorio::BTCANCELAR_Click() {
    rotina("BTCANCELAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaRelatorio::BtSair_Click() {
    rotina("BtSair_Click", [this] {
        descartarCarga();
        descarregar();
    });
}

// ---- Filters -------------------------------------------------------------------------

void TelaRelatorio::CMBFILTRO_Click() {
    rotina("CMBFILTRO_Click", [this] {
        if (CMBFILTRO->currentText().isEmpty()) return;
        esconderPeriodo(*this);
        const QString antes = CMBDATA->currentText();
        CMBDATA->clear();
        for (const TipoPeriodo &t : m_p.periodos) CMBDATA->addItem(t.texto);
        CMBDATA->setCurrentIndex(-1);
        CMBDATA->setEditText(m_p.filtroMantemTipo ? antes : QString());
    });
}

void TelaRelatorio::CMBDATA_Click() {
    rotina("CMBDATA_Click", [this] {
        esconderPeriodo(*this);
        ATUALIZAR_PESQUISA();
        const TipoPeriodo *t = tipoPeriodo();
        if (!t) {
            BTPESQUISAR->show();
            return;
        }
        if (t->forma == TipoPeriodo::Forma::Intervalo) {
            for (MaskEdBox *m : {MSKDATAINICIO, MSKDATAFIM}) {
                m->setMask(t->mascara);
                m->setMaskText(t->vazio);
                m->setCursorPosition(0);
                m->setEnabled(true);
                m->show();
            }
            LBLINICIO->show();
            LBLFIM->show();
            MSKDATAINICIO->setFocus();
            return;
        }
        LBLMDATA->setText(t->legenda);
        LBLMDATA->show();
        if (t->forma == TipoPeriodo::Forma::SubAno) {
            // The parts of the year and the years of the data, nothing chosen.
            CMBPB->clear();
            for (int i = 1; i <= t->partes; ++i) CMBPB->addItem(QString::number(i));
            CMBANO->clear();
            Conexao &c = banco(QStringLiteral("KORVANDE"));
            const QStringList anos = anosCadastrados(c);
            FECHAR_CONEXAO();
            CMBANO->addItems(anos);
            for (QComboBox *c : {CMBPB, CMBANO}) {
                c->setCurrentIndex(-1);
                c->setEditText(QString());
                c->show();
            }
            return;
        }
        MSKDATA->setMask(t->mascara);
        MSKDATA->setMaskText(t->vazio);
        MSKDATA->setCursorPosition(0);
        MSKDATA->setEnabled(true);
        MSKDATA->show();
        MSKDATA->setFocus();
    });
}

void TelaRelatorio::CMBORDENAR_Click() {
    rotina("CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->currentText().isEmpty()) BTPESQUISAR->show();
    });
}

void TelaRelatorio::encherCombo(QComboBox *c, const QStringList &itens, const QString &texto) {
    c->clear();
    c->addItems(itens);
    // The entry of that text is the one chosen (none where the list has
    // no such entry), not the first one the list was filled with.
    c->setCurrentIndex(c->findText(texto));
    c->setEditText(texto);
}

// The lists of the view options, when the profile has them for the
// process and report chosen.
void TelaRelatorio::preencherListas() {
    for (const PresetVisao &v : m_p.visoes) {
        if (!v.pse.isEmpty() && v.pse != LBLPSE) continue;
        if (!v.relatorios.isEmpty() && !v.relatorios.contains(LBLcREL)) continue;
        if (v.modo == PresetVisao::Modo::Analitico && !OPTANALITICO->isChecked()) continue;
        if (v.modo == PresetVisao::Modo::Sintetico && !OPTSINTETICO->isChecked()) continue;
        // The user's change of view keeps a list whose items stay the same,
        // with its choice (and the basis its period).
        const bool manter = m_visaoDoUsuario && m_p.visaoMantemEscolhas;
        auto mesmos = [manter](const QComboBox *c, const QStringList &itens) {
            if (!manter || c->count() != itens.size()) return false;
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i) != itens[i]) return false;
            return true;
        };
        if (!mesmos(CMBFILTRO, v.filtros)) {
            // A basis locked by a report whose basis is fixed
            // (aplicarBaseFixa) stays locked over the new entries until the
            // screen is opened again.
            encherCombo(CMBFILTRO, v.filtros, v.filtros.value(0));
            CMBFILTRO_Click();
        }
        if (!mesmos(CMBGRID, v.grids)) encherCombo(CMBGRID, v.grids, v.grids.value(0));
        if (!mesmos(CMBRELATORIO, v.variantes)) encherCombo(CMBRELATORIO, v.variantes, v.variantes.value(0));
        if (!mesmos(CMBORDENAR, v.ordenacoes)) encherCombo(CMBORDENAR, v.ordenacoes, v.ordemInicial);
        return;
    }
}

void TelaRelatorio::OPTANALITICO_Click() {
    rotina("OPTANALITICO_Click", [this] {
        OPTANALITICO->setChecked(true);
        if (m_p.analiticoEscondeAgrupamento) {
            TABGERAL->setTabVisible(m_p.paginaVisoes(), false);
            FRAAGRUPAMENTO->hide();
        }
        if (m_p.analiticoEscondeQuadro) FRAAGRUPAMENTO->hide();
        preencherListas();
    });
}

void TelaRelatorio::OPTSINTETICO_Click() {
    rotina("OPTSINTETICO_Click", [this] {
        OPTSINTETICO->setChecked(true);
        TABGERAL->setTabVisible(m_p.paginaVisoes(), true);
        FRAAGRUPAMENTO->show();
        if (!m_p.sinteticoRefazListas) return;
        bool comListas = false;
        for (const PresetVisao &v : m_p.visoes)
            if (v.pse.isEmpty() || v.pse == LBLPSE) comListas = true;
        if (!comListas) return;
        if (m_p.sinteticoMudaPagina) TABGERAL->setTab(m_p.paginaVisoes());
        preencherListas();
    });
}

void TelaRelatorio::IDENTIFICAR_RELATORIO() {
    rotina("IDENTIFICAR_RELATORIO", [this] {
        CHAVE_RELATORIO = chaveRelatorio();
        if (CHAVE_RELATORIO.isEmpty()) CHAVE_RELATORIO = QStringLiteral("GERAL");
    });
}

QString TelaRelatorio::chaveRelatorio() {
    if (m_p.chaveAgrupamento && OPTSINTETICO->isChecked()) {
        CHAVE_AGRUPAMENTO.clear();
        if (marcado(CHKAGRP_RAZAO)) CHAVE_AGRUPAMENTO += QStringLiteral("+RAZAO");
        if (marcado(CHKAGRP_STATUS)) CHAVE_AGRUPAMENTO += QStringLiteral("+STATUS");
    }
    QString chave = LBLCRS.isEmpty() ? QString() : QStringLiteral("+RAZAO");
    if (m_p.chaveSetor && !LBLSETserv.isEmpty()) chave += QStringLiteral("+SETOR");
    return chave;
}

QStringList TelaRelatorio::linhasTitulo() const {
    if (m_p.listagem.linhaEntidadeSempre || !CMBRAZAOSOCIAL->currentText().isEmpty())
        return {QStringLiteral("RAZAO SOCIAL .:") + LBLRAZAOSOCIAL->text()};
    return {};
}

// A status chosen: the status grouping box no longer makes sense.
void TelaRelatorio::CMBSTATUS_Click() {
    rotina("CMBSTATUS_Click", [this] {
        CHKAGRP_STATUS->setChecked(false);
        CHKAGRP_STATUS->hide();
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::ATUALIZAR_PESQUISA() {
    rotina("ATUALIZAR_PESQUISA", [this] {
        BTPESQUISAR->show();
        BtImp->hide();
        BTEXCEL->hide();
        TABGERAL->setTabVisible(m_p.paginaDaAtualizacao < 0 ? m_p.paginaResultado : m_p.paginaDaAtualizacao, false);
    });
}

// A click on the caption "OPÇÃO DE FILTRO": no kind of period, so the next
// check skips the period, and the search is offered again.
void TelaRelatorio::LBLMSELFILTRO_Click() {
    rotina("LBLMSELFILTRO_Click", [this] {
        esconderPeriodo(*this);
        // No kind is chosen: none of the list stays selected either.
        CMBDATA->setCurrentIndex(-1);
        CMBDATA->setEditText(QString());
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::CHKAGRP_RAZAO_LostFocus() {
    rotina("CHKAGRP_RAZAO_LostFocus", [this] {
        if (LBLCRS.isEmpty()) return;
        MsgBox(u("Não Tem Sentido ,Realizar a Busca SINTETIZADA ,ao Selecionar Esta Opção"));
        CHKAGRP_RAZAO->setChecked(false);
    });
}

// ---- Entity picker ------------------------------------------------------------------------

void TelaRelatorio::CMBTIPORAZAO_Click() {
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty()) return;
    if (m_p.tipoDefineIdtRS)
        LBLIDtRS = QString::number(BUSCAR_CODIGO(tipo, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                                 QStringLiteral("IDtRS")));
    if (tipo == QLatin1String("EMPRESA")) CARREGAR_COMBO_FILIAL(CMBRAZAOSOCIAL);
    else CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, tipo);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->setEditText(QString());
    // The name box is empty again, so no entity is chosen any more: the name
    // shown for an earlier choice (kept through a cancel) neither heads the
    // print nor keeps the grouping by entity hidden.
    if (m_p.tipoEncerraEscolha && (!LBLCRS.isEmpty() || !LBLRAZAOSOCIAL->text().isEmpty())) {
        LBLTIPOCST_RS.clear();
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        CHKAGRP_RAZAO->show();
    }
}

void TelaRelatorio::CMBRAZAOSOCIAL_Click() {
    rotina("CMBRAZAOSOCIAL_Click", [this] {
        const QString nome = CMBRAZAOSOCIAL->currentText();
        if (nome.isEmpty()) {
            CHKAGRP_RAZAO->show();
            CHKAGRP_RAZAO->setChecked(false);
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        const QString tipo = CMBTIPORAZAO->currentText();
        const EntidadeTipo *e = entidadePorTipo(tipo);
        const bool empresa = tipo == QLatin1String("EMPRESA");
        if (e) {
            Conexao &c = banco(QStringLiteral("KORVANDE"));
            // The row of the item picked (names repeat); a name typed with
            // no pick is looked up by name.
            const auto r = entidadePorNome(c, e->tabela, empresa, nome, codigoDaEscolha(CMBRAZAOSOCIAL));
            if (r) {
                LBLCRS = r->crs;
                LBLIDtRS = r->idtrs;
                LBLIDcRS = r->idcrs;
                if (r->cmz) LBLCMZ = *r->cmz;
                LBLMATRIZ = r->razao;
                LBLRAZAOSOCIAL->setText(empresa ? r->razao + QLatin1Char('-') + r->fantasia : r->razao);
            } else {
                // A name that no live row carries (typed, or deleted since the
                // list was filled): no entity, so no head office either, and
                // no name of an earlier choice shown as if it were chosen.
                LBLCRS.clear();
                LBLIDtRS.clear();
                LBLIDcRS.clear();
                LBLCMZ.clear();
                LBLRAZAOSOCIAL->clear();
            }
            FECHAR_CONEXAO();
        }
        if (LBLIDcRS == QLatin1String("3")) {
            // A head office: the branch selector offers it, its branches or
            // both. A screen it hands no choice back to hands it nothing
            // either: it opens empty, with no branch to pick and then lose.
            TELA_CHAMADORA = LBLFORMULARIO;
            MODO_TELA_SALVO = LBLPROCESSO;
            abrirSeletorFilial(LBLFORMULARIO, LBLPROCESSO,
                               m_p.recebeFilial ? MatrizFilial{LBLIDtRS, LBLCRS, LBLRAZAOSOCIAL->text()}
                                                : MatrizFilial{});
        }
        if (LBLRAZAOSOCIAL->text().isEmpty()) return;
        FRARAZAOSOCIAL->hide();
        FRAMOSTRARRS->show();
        BTCANCELAR->show();
        CHKAGRP_RAZAO->hide();
        CHKAGRP_RAZAO->setChecked(false);
        CONTADOR_GERAL = qint16(LBLRAZAOSOCIAL->text().size());
        const int n = CONTADOR_GERAL;
        QFont f = LBLRAZAOSOCIAL->font();
        f.setPointSize(n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8);
        LBLRAZAOSOCIAL->setFont(f);
        BTPESQUISAR->show();
    });
}

// The branch selector's choice: a branch, the head office alone, or the
// head office with its branches.
void TelaRelatorio::receberFilial(const EscolhaFilial &escolha) {
    switch (escolha.opcao) {
    case OpcaoFilial::Filial:
        LBLCRS = escolha.crs;
        LBLTIPOCST_RS.clear();
        break;
    case OpcaoFilial::Matriz:
        LBLCRS = escolha.crs;
        LBLTIPOCST_RS.clear();
        break;
    case OpcaoFilial::MatrizEFiliais:
        LBLCRS = escolha.crs;
        LBLCMZ = escolha.cmz;
        LBLTIPOCST_RS = QStringLiteral("MATRIZ + FILIAL");
        break;
    }
    if (!escolha.nome.isEmpty()) LBLRAZAOSOCIAL->setText(escolha.nome);
}

void TelaRelatorio::LBLRAZAOSOCIAL_Click() {
    rotina("LBLRAZAOSOCIAL_Click", [this] {
        CHKAGRP_RAZAO->show();
        FRAMOSTRARRS->hide();
        FRARAZAOSOCIAL->show();
        LBLTIPOCST_RS.clear();
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        CMBTIPORAZAO_Click();
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::LBLTIPORS_Click() {
    rotina("LBLTIPORS_Click", [this] { LBLRAZAOSOCIAL_Click(); });
}

// ---- Address cascade ----------------------------------------------------------------------

void TelaRelatorio::CMBESTADO_CST_Click() {
    rotina("CMBESTADO_CST_Click", [this] {
        const QString estado = CMBESTADO_CST->currentText();
        if (estado.isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        if (const auto uf = estadoPorNome(c, estado)) {
            LBLCUF = uf->cuf;
            LBLUF = uf->uf;
        }
        FECHAR_CONEXAO();
        if (!LBLCUF.isEmpty()) {
            CARREGAR_COMBO_FILTRO(CMBCIDADE_CST, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"),
                                  QStringLiteral("cUF"), LBLCUF);
            CMBCIDADE_CST->setCurrentIndex(-1);
        }
        CMBCIDADE_CST->show();
        CMBCIDADE_CST->setEnabled(true);
        LBLcBAIRRO.clear();
        LBLCMUN.clear();
        LBLCLG.clear();
        ATUALIZAR_PESQUISA();
    });
}

// A city is looked up within the state chosen, a district within the city
// whose districts the list offers.
void TelaRelatorio::CMBCIDADE_CST_Click() {
    rotina("CMBCIDADE_CST_Click", [this] {
        if (CMBCIDADE_CST->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QVariant v = codigoDaCidade(c, CMBCIDADE_CST->currentText(), codigoRotulo(LBLCUF));
        FECHAR_CONEXAO();
        LBLCMUN = v.isNull() ? QStringLiteral("0") : textoValor(v);
        LBLcBAIRRO.clear();
        CARREGAR_COMBO_FILTRO(CMBBAIRRO_CST, QStringLiteral("ZTR_BAIRRO"), QStringLiteral("BAIRRO"),
                              QStringLiteral("cMun"), LBLCMUN);
        m_cidadeDosBairros = LBLCMUN;
        CMBBAIRRO_CST->setCurrentIndex(-1);
        CMBBAIRRO_CST->show();
        CMBBAIRRO_CST->setEnabled(true);
        ATUALIZAR_PESQUISA();
    });
}

void TelaRelatorio::CMBBAIRRO_CST_Click() {
    rotina("CMBBAIRRO_CST_Click", [this] {
        if (CMBBAIRRO_CST->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        const QVariant v = codigoDoBairro(c, CMBBAIRRO_CST->currentText(), codigoRotulo(m_cidadeDosBairros));
        FECHAR_CONEXAO();
        LBLcBAIRRO = v.isNull() ? QStringLiteral("0") : textoValor(v);
        BTPESQUISAR->show();
    });
}

void TelaRelatorio::CMBLOGRADOURO_CST_Click() {
    rotina("CMBLOGRADOURO_CST_Click", [this] {
        if (CMBLOGRADOURO_CST->currentText().isEmpty()) return;
        LBLCLG = QString::number(BUSCAR_CODIGO(CMBLOGRADOURO_CST, QStringLiteral("ZTR_LOGRADOURO"),
                                               QStringLiteral("LOGRADOURO"), QStringLiteral("CLG")));
    });
}

void TelaRelatorio::BTLIMPARPESQUISA_Click() {
    rotina("BTLIMPARPESQUISA_Click", [this] {
        BTPESQUISAR->hide();
        // Emptied, no entry of their lists stays chosen either.
        semEscolha(CMBESTADO_CST);
        LBLCUF.clear();
        semEscolha(CMBCIDADE_CST);
        CMBCIDADE_CST->setEnabled(false);
        semEscolha(CMBBAIRRO_CST);
        CMBBAIRRO_CST->setEnabled(false);
        LBLCMUN.clear();
        LBLcBAIRRO.clear();
        LBLCLG.clear();
        CMBLOGRADOURO_CST->setEditText(QStringLiteral("TODOS"));
        ATUALIZAR_PESQUISA();
    });
}

// ---- Result ---------------------------------------------------------------------------------

void TelaRelatorio::ajustarGrid(const QVector<ColunaGrade> &colunas) {
    ITENS_SELECIONADOS = 0;
    LBLITENSELECIONADOS->hide();
    GRIDDADOS->definirColunas(colunas);
    GRIDDADOS->show();
    BtImp->hide();
    GRIDDADOS->setRow(0);
    GRIDDADOS->setCol(0);
}

void TelaRelatorio::semResultado() { semResultado({}, true); }

void TelaRelatorio::semResultado(const std::function<void()> &ajustar, bool total) {
    GRIDDADOS->setRows(1);
    ITENS_SELECIONADOS = 0;
    if (m_p.nadaLocalizadoSimples) MsgBox(m_p.nadaLocalizado);
    else MsgBox(m_p.nadaLocalizado, Botoes::Ok, Icone::Exclamacao, u("ATENÇÃO"));
    BtImp->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    if (total) LBLQTDE_REG->hide();
    if (ajustar) ajustar();
    TABGERAL->setTabVisible(m_p.paginaResultado, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void TelaRelatorio::mostrarGradePreenchida(int linhas) {
    if (linhas == 0) return semResultado();
    ITENS_SELECIONADOS = qint32(linhas);
    GRIDDADOS->setRow(GRIDDADOS->Rows() - 1);
    BtImp->show();
    BTEXCEL->show();
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> %1 Items").arg(ITENS_SELECIONADOS));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(m_p.paginaResultado, true);
    FRARESULTADO->show();
    GRIDDADOS->show();
    TABGERAL->setTab(m_p.paginaResultado);
}

}  // namespace korv
