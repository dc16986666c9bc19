// The desk's error grids and its protocol record as the screen shows and saves them:
// the screen (dsic.cpp) uses them; they call nothing of its own.
#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/data_br.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "platform/tabstrip.h"
#include "ui/arvore_processos.h"
#include "servicedesk/dsic.h"
#include "servicedesk/dsic_dados.h"
#include "servicedesk/grade.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

// Only a text of exactly ten characters is converted. A null column, passed on as an empty text,
// therefore shows an empty date, and so does a value that carries a time after the day.
QString dataTela(const QString &iso) { return iso.size() == 10 ? dataIsoParaBr(iso, QString()) : QString(); }

// Position of a column of the result; a column missing fails the routine.
int posicao(const Recordset &rs, const char *coluna) {
    // A negative index means the result has no such column. Failing here, before the rows are
    // walked, keeps a changed query from filling cells out of a wrong position.
    const int i = rs.indice(QLatin1String(coluna));
    if (i < 0) throw ErroBanco(QStringLiteral("coluna inexistente: ") + QLatin1String(coluna));
    return i;
}

// The error grids' cells read from a result row by row, the columns found
// once and the composed cells made in one buffer.
class CelulasErro {
public:
    // The result must already be open, since the nine catalogue columns are looked up here and one
    // missing throws. Only a reference is kept, so the result has to outlive this object and be on
    // the row wanted at each call.
    explicit CelulasErro(const Recordset &rs)
        : m_rs(rs), m_pse(posicao(rs, "PSE")), m_sel(posicao(rs, "SEL")), m_prc(posicao(rs, "PRC")),
          m_procedimento(posicao(rs, "NOME_PROCEDIMENTO")), m_top(posicao(rs, "TOP")), m_topico(posicao(rs, "NOME_TOPICO")),
          m_ast(posicao(rs, "AST")), m_assunto(posicao(rs, "ASSUNTO")), m_status(posicao(rs, "STATUS")) {}
    // The day in "dd/MM/yyyy"; empty when it is not a whole, valid day.
    void data(PreenchimentoGrade &p, int i) {
        dataBrDoValor(m_rs.valor(i), m_celula);
        p << m_celula;
    }
    // Key and name joined; empty when the name is null. With `quatro` the
    // key has at least four digits.
    void codigoNome(PreenchimentoGrade &p, int chave, int nome, bool quatro) {
        // A key whose catalogue name is null gives an empty cell, not a bare key; `juntar` is the
        // way to show the key regardless.
        const ValorCampo v = m_rs.valor(nome);
        if (v.isNull()) p << QString();
        else juntar(p, chave, v, quatro);
    }
    // "key-name", whatever they hold.
    void juntar(PreenchimentoGrade &p, int chave, int nome, bool quatro) { juntar(p, chave, m_rs.valor(nome), quatro); }
    void juntar(PreenchimentoGrade &p, int chave, const ValorCampo &nome, bool quatro) {
        // Truncating keeps the buffer's memory for the next cell, while `clear()` would give it up
        // and cost an allocation for each cell.
        m_celula.truncate(0);
        acrescentarValor(m_celula, m_rs.valor(chave));
        // Only short keys grow: 12 becomes "0012", and 12345 stays as it is.
        if (quatro && m_celula.size() < 4) m_celula.prepend(QString(4 - m_celula.size(), u'0'));
        m_celula += u'-';
        acrescentarValor(m_celula, nome);
        p << m_celula;
    }
    // Cells 8 to 12 of both layouts: process, procedure, topic, subject, status.
    void catalogo(PreenchimentoGrade &p, bool quatro) {
        // Cells go in by order, not by name, so the caller must have added exactly eight to the
        // row before this call. Both loaders do; one more or one less would shift these five under
        // the wrong titles.
        codigoNome(p, m_pse, m_sel, quatro);
        codigoNome(p, m_prc, m_procedimento, quatro);
        codigoNome(p, m_top, m_topico, quatro);
        codigoNome(p, m_ast, m_assunto, quatro);
        p << m_rs.valor(m_status);
    }

private:
    const Recordset &m_rs;
    const int m_pse, m_sel, m_prc, m_procedimento, m_top, m_topico, m_ast, m_assunto, m_status;
    // One buffer shared by the composed cells; each use overwrites the last, so nothing may count
    // on its content after the cell is handed over.
    QString m_celula;
};

}  // namespace

void SIS_FRMDSIC::codigosMostrados(bool formulario) {
    // A name typed over the one picked, or erased, leaves the pick's code
    // beside the box: the code follows the name shown.
    const QString modulo = CMBMODULOKORVANDE->currentText();
    // An empty box clears the code without a lookup, so the search is not filtered by a module no
    // longer shown.
    LBLCODCMS->setText(modulo.isEmpty() ? QString() : BUSCAR_CMS_MODULO(modulo).toString());
    if (!formulario) return;
    const QString form = CMBFORMULARIO->currentText();
    LBLCODCFS->setText(form.isEmpty() ? QString() : BUSCAR_CFS_FORMULARIO(form).toString());
    // An entry picked from the list brings its own code. Only when there is none is the typed text
    // looked up by name in the user table.
    const QVariant usuario = codigoDaEscolha(CMBUSUARIO);
    LBLCODUSUARIO->setText(usuario.isValid() ? QString::number(usuario.toLongLong())
                                             : codigoDoTexto(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"),
                                                             QStringLiteral("NOME"), QStringLiteral("CUS")));
}

// The codes are refreshed before the labels are read; in the opposite order the search would run
// with the codes of an earlier choice.
FiltroErrosDsic SIS_FRMDSIC::filtroPesquisa() {
    codigosMostrados(true);
    // The values follow the field order of `FiltroErrosDsic`. All of them are texts, so two
    // swapped here would still compile and filter the wrong columns. The day stays empty, and the
    // search for occurrences fills it in afterwards.
    return {LBLCODUSUARIO->text(), TXTCODIGOERRO->text(), LBLCODCMS->text(), LBLCODCFS->text(),
            CMBORDENAR->currentText(), QString()};
}

// Prepares the grid and leaves it disabled, with the print button hidden. The loaders turn
// `GRIDERRO` back on only after finding rows, so an empty search leaves nothing to click or print.
void SIS_FRMDSIC::AJUSTAR_GRIDERRO(FlexGrid *g, bool ocorrencias) {
    tratar(ocorrencias ? "S-0113-00057" : "S-0113-00053", "AJUSTAR_GRIDERRO", [&] {
        BTIMPRIMIR->hide();
        const auto E = Alinhamento::Esquerda;
        const auto C = Alinhamento::Centro;
        // The order of the titles is tied to the order in which the loaders add cells. The two
        // layouts differ in the first eight columns and agree from the process onwards, which is
        // what lets `CelulasErro::catalogo` serve both.
        if (ocorrencias)
            montarGrade(g, {{"NR ERRO", 1000, C}, {"DATA EMISSÃO", 1500, E}, {"HORA", 800, E}, {"FORMULARIO", 2500, E},
                            {"ERRO", 3000, E}, {"CODIGO", 1000, E}, {"USUARIO", 2000, E}, {"COMPUTADOR", 3000, E},
                            {"PROCESSO", 5000, E}, {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E}, {"AST", 5000, E},
                            {"STATUS", 10000, E}});
        else
            montarGrade(g, {{"NR ERRO", 1000, C}, {"CODIGO", 1000, E}, {"ERRO", 5000, E}, {"EMISSAO", 1100, C},
                            {"HORA", 900, C}, {"QTDE", 1000, E}, {"MODULO", 2500, E}, {"FORMULARIO", 2500, E},
                            {"PROCESSO", 5000, E}, {"PROCEDIMENTO", 5000, E}, {"TOPICO", 5000, E}, {"AST", 5000, E},
                            {"SPS", 5000, E}});
        g->setEnabled(false);
    });
}

// Fills `GRIDERRO` with the errors under the filters and, when there are any, moves the user to
// the tab that shows them. The grid is laid out first, because its columns must exist before rows
// are added.
void SIS_FRMDSIC::CARREGAR_GRIDERRO() {
    tratar("S-0113-00052", "CARREGAR_GRIDERRO", [&] {
        AJUSTAR_GRIDERRO(GRIDERRO, false);
        Recordset rs;
        abrirErrosDsic(rs, filtroPesquisa());
        // Each row read once, straight into the grid.
        PreenchimentoGrade linhas(GRIDERRO);
        CelulasErro celulas(rs);
        const int NR_ERRO = posicao(rs, "NR_ERRO"), COD_ERRO = posicao(rs, "COD_ERRO"), ERRO = posicao(rs, "ERRO"),
                  DT_EM = posicao(rs, "DT_EM"), HR_EM = posicao(rs, "HR_EM"), QTDE = posicao(rs, "QTDE"),
                  NOME_MODULO = posicao(rs, "NOME_MODULO"), FORMULARIO = posicao(rs, "FORMULARIO");
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            linhas << rs.valor(NR_ERRO) << rs.valor(COD_ERRO) << rs.valor(ERRO);
            celulas.data(linhas, DT_EM);
            linhas << rs.valor(HR_EM) << rs.valor(QTDE) << rs.valor(NOME_MODULO) << rs.valor(FORMULARIO);
            celulas.catalogo(linhas, true);
        }
        // The result is closed before the count is tested, so the message below does not wait for
        // the user with a query still open.
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        const int n = linhas.linhas();
        // Without rows the search button is left as it was, so the user can change the filters and
        // try again; the count from an earlier search is hidden.
        if (n == 0) {
            MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), Botoes::Ok, Icone::Exclamacao, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTabVisible(1, false);
            return;
        }
        BTPESQUISAR->hide();
        // Laying out the grid hid the button; this list brings it back only for these two
        // processes, while the list of occurrences shows it whenever it has rows.
        BTIMPRIMIR->setVisible(LBLPSE == QStringLiteral("5451") || LBLPSE == QStringLiteral("5450"));
        LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(n) + QStringLiteral(" Items"));
        LBLITENSELECIONADOS->show();
        TABGERAL->setTabVisible(2, true);
        FRAERROS->show();
        TABGERAL->setTab(2);
        GRIDERRO->show();
        GRIDERRO->setEnabled(true);
    });
}

// One loader for two uses. With `doErroEscolhido` it fills the detail grid with the occurrences of
// the error on screen and says nothing when there are none; otherwise it runs the search into
// `GRIDERRO`, with its message and count.
void SIS_FRMDSIC::CARREGAR_GRIDERRO_DETALHADO(bool doErroEscolhido) {
    tratar("S-0113-00056", "CARREGAR_GRIDERRO_DETALHADO", [&] {
        FlexGrid *g = doErroEscolhido ? GRIDDETALHE_ERRO : GRIDERRO;
        AJUSTAR_GRIDERRO(g, true);
        Recordset rs;
        if (doErroEscolhido) {
            // An empty number here would bring every occurrence of every error; `MOSTRAR_ERRO`
            // returns before this call when it has no number.
            abrirOcorrenciasErro(rs, LBLNR_ERRO);
        } else {
            FiltroErrosDsic f = filtroPesquisa();
            // The emission day counts only here, and only a whole, valid day.
            const QDate dia = QDate::fromString(MSKDATAEMISSAO->Text(), QStringLiteral("dd/MM/yyyy"));
            // A half-typed or impossible day, such as 31/02/2024, fails the conversion and leaves
            // the search without a day filter instead of stopping it. A valid 05/03/2024 goes on
            // as 2024-03-05, the form the filter expects.
            if (MSKDATAEMISSAO->Text() != QStringLiteral("__/__/____") && dia.isValid())
                f.diaEmissao = dia.toString(QStringLiteral("yyyy-MM-dd"));
            abrirOcorrenciasDsic(rs, f);
        }
        PreenchimentoGrade linhas(g);
        CelulasErro celulas(rs);
        const int NR_ERRO = posicao(rs, "NR_ERRO"), DT_EM = posicao(rs, "DT_EM"), HR_EM = posicao(rs, "HR_EM"),
                  FORMULARIO = posicao(rs, "FORMULARIO"), ERRO = posicao(rs, "ERRO"), COD_ERRO = posicao(rs, "COD_ERRO"),
                  CUS = posicao(rs, "CUS"), USUARIO = posicao(rs, "USUARIO"), COMPUTADOR = posicao(rs, "COMPUTADOR");
        for (; !rs.EOF_(); rs.MoveNext()) {
            linhas.linha();
            linhas << rs.valor(NR_ERRO);
            celulas.data(linhas, DT_EM);
            linhas << rs.valor(HR_EM) << rs.valor(FORMULARIO) << rs.valor(ERRO) << rs.valor(COD_ERRO);
            // The user's key and name; empty without a key.
            if (rs.valor(CUS).isNull()) linhas << QString();
            else celulas.juntar(linhas, CUS, USUARIO, false);
            linhas << rs.valor(COMPUTADOR);
            celulas.catalogo(linhas, false);
        }
        rs.Close();
        FECHAR_CONEXAO();
        linhas.concluir();
        const int n = linhas.linhas();
        if (n == 0) {
            if (!doErroEscolhido)
                MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), Botoes::Ok, Icone::Exclamacao,
                       QStringLiteral("ATENÇÃO"));
            return;
        }
        // The detail grid belongs to an error already open, so its load does not touch the
        // search's count, nor does it show the print button.
        if (!doErroEscolhido) {
            BTIMPRIMIR->show();
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(n) +
                                         QStringLiteral(" Items"));
            LBLITENSELECIONADOS->show();
            GRIDERRO->setEnabled(true);
        }
    });
}

// Builds the issuer line from the date and hour on screen, so it must run after they are filled.
// Without a user code, or with one not found, the line stays as it was; a user with a null name
// blanks it.
void SIS_FRMDSIC::mostrarEmissor() {
    if (LBLCUS_.isEmpty()) return;
    const EmissorDsic emissor = lerEmissorDsic(LBLCUS_);
    if (!emissor.achou) return;
    if (!emissor.nome) {
        mostrarLinhaEmissor(QString());
    } else {
        QString t = *emissor.nome + QLatin1Char('-') + MSKDATAEMISSAO->Text();
        // The hour brings its own dash, so without it the line ends at the date: "NOME-05/03/2024"
        // against "NOME-05/03/2024-14:30".
        if (!LBLHREMISSAO->text().isEmpty()) t += QLatin1Char('-') + LBLHREMISSAO->text();
        mostrarLinhaEmissor(t);
    }
}

void SIS_FRMDSIC::mostrarLinhaEmissor(const QString &linha) {
    LBLFCEMISSAO->setText(linha);
    LBLFCEMISSAO_CES->setText(linha);
}

// Loads the protocol whose number is on screen, along with the copy of the row that later guards
// its conclusion in `GRAVAR_DSIC`.
void SIS_FRMDSIC::MOSTRAR_DADOS() {
    tratar("S-0113-00012", "MOSTRAR_DADOS", [&] {
        if (LBLNR_DSIC->text().isEmpty()) return;
        // Dropped before the read, so that a protocol not found does not leave the previous one's
        // row behind as the basis of comparison.
        m_lidaDsic = LinhaCarregada();
        if (const auto d = lerProtocoloDsic(LBLNR_DSIC->text())) {
            m_lidaDsic = d->lida;
            m_escrevendo = true;
            auto t = [](const std::optional<QString> &v) { return v.value_or(QString()); };
            LBLNR_ERRO = t(d->nrErro);
            LBLCODCMS->setText(t(d->cms));
            CMBMODULOKORVANDE->setEditText(!d->cms ? QString() : t(d->nomeModulo));
            LBLCODCFS->setText(t(d->cfs));
            CMBFORMULARIO->setEditText(!d->cfs ? QString() : t(d->formulario));
            MSKDATAEMISSAO->setMaskText(dataTela(t(d->dtEm)));
            LBLHREMISSAO->setText(t(d->hrEm));
            LBLCUS_ = t(d->cus);
            LBLAST->setText(t(d->ast));
            // The code goes away with its missing subject, so the screen does not hold a code with
            // no name beside it.
            if (!d->assunto) LBLAST->clear();
            CMBDOC_AST->setEditText(t(d->assunto));
            LBLTOP->setText(t(d->top));
            if (d->nomeTopico) CMBDOC_TOPICO->setEditText(*d->nomeTopico);
            LBLPRC_CSTA->setText(t(d->prc));
            CMBDOC_PROCEDIMENTO->setEditText(!d->prc ? QString() : t(d->nomeProcedimento));
            LBLPSE_CSTA->setText(t(d->pse));
            if (d->sel) CMBPROCESSOS->setEditText(*d->sel);
            TXTTITULO->setText(t(d->tituloDsic));
            TXTDETALHE_DSIC->setPlainText(t(d->descricaoDsic));
            LBLIDPSE = t(d->idpse);
            // Keeps the status as loaded apart from `LBLIDPSE`; `GRAVAR_PSE_PROCESSO` passes both,
            // and the difference between them is the user's change.
            m_idpseLido = LBLIDPSE;
            CMBPOSICAO_PDS->setEditText(!d->idpse ? QString() : t(d->statusProcesso));
            LBLSTATUS_ERRO->setText(t(d->status));
            m_escrevendo = false;
            // What a conclusion compares with to find the user's changes.
            const QMap<QString, QVariant> mostrados = colunasConclusaoDsic(
                TXTDETALHE_DSIC->toPlainText(), QStringLiteral("ADICIONAR POSIÇÃO DSIC"), spsPrioridade());
            // The values come from the fields after filling, not from the row, so any change a
            // field makes to a text on display does not count as an edit. The "ADICIONAR" position
            // brings the priority in as well; it is the option checked at this moment, since this
            // method sets none.
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lidaDsic.mostrados.insert(it.key(), it.value());
        }
        mostrarEmissor();
        // For kind "1" the error's own data then replaces the date, hour, user, form and catalogue
        // just shown, and the issuer line is made again from them. That is why this call comes
        // last.
        if (LBLIDtDSIC == QStringLiteral("1")) MOSTRAR_ERRO();
    });
}

void SIS_FRMDSIC::MOSTRAR_ERRO() {
    tratar("S-0113-00013", "MOSTRAR_ERRO", [&] {
        // Dropped even when there is no error number, so a protocol without an error does not keep
        // the row of the last error shown.
        m_lidaErro = LinhaCarregada();
        if (LBLNR_ERRO.isEmpty()) return;
        if (const auto e = lerErroDsic(LBLNR_ERRO)) {
            m_lidaErro = e->lida;
            m_escrevendo = true;
            auto t = [](const std::optional<QString> &v) { return v.value_or(QString()); };
            MSKDATAEMISSAO->setMaskText(dataTela(t(e->dtEm)));
            LBLHREMISSAO->setText(t(e->hrEm));
            LBLCUS_ = t(e->cus);
            LBLAST->setText(!e->assunto ? QString() : t(e->ast));
            CMBDOC_AST->setEditText(t(e->assunto));
            LBLTOP->setText(t(e->top));
            if (e->nomeTopico) CMBDOC_TOPICO->setEditText(*e->nomeTopico);
            LBLPRC_CSTA->setText(t(e->prc));
            CMBDOC_PROCEDIMENTO->setEditText(!e->prc ? QString() : t(e->nomeProcedimento));
            LBLPSE_CSTA->setText(t(e->pse));
            if (e->sel) CMBPROCESSOS->setEditText(*e->sel);
            LBLCODCFS->setText(t(e->cfs));
            CMBFORMULARIO->setEditText(!e->cfs ? QString() : t(e->formulario));
            LBLSTATUS_ERRO->setText(t(e->status));
            LBLCOD_ERRO->setText(t(e->codErro));
            LBLERRO->setText(t(e->erro));
            LBLQTDE->setText(t(e->qtde));
            LBLNR_ERRO_->setText(LBLNR_ERRO);
            m_escrevendo = false;
        }
        mostrarEmissor();
        // Runs even when the error row was not found: the occurrences are searched by the number
        // alone.
        CARREGAR_GRIDERRO_DETALHADO(true);
    });
}

// With no option checked the result is 946, the same as low priority and as the default in
// `NovoDsic`, so a protocol is never saved without a priority.
int SIS_FRMDSIC::spsPrioridade() const {
    if (OPTPRI_BAIXA->isChecked()) return 946;
    if (OPTPRI_MEDIA->isChecked()) return 947;
    if (OPTPRI_ALTA->isChecked()) return 948;
    if (OPTPRI_SUPERALTA->isChecked()) return 949;
    return 946;
}

// Inserts a new protocol or, in the "CONCLUIR" process, concludes the one shown. A new number goes
// to `LBLNR_DSIC`, where the other saving methods read it, so this one must run before them. False
// means only that the conclusion was refused because of another station's change.
bool SIS_FRMDSIC::GRAVAR_DSIC() {
    bool recusada = false;
    tratar("S-0113-00102", "GRAVAR_DSIC", [&] {
        if (LBLPROCESSO != QStringLiteral("CONCLUIR")) {
            LBLNR_DSIC->setText(QString::number(incluirDsic({LBLIDtDSIC, LBLPSE_CSTA->text(), LBLPRC_CSTA->text(),
                                                             LBLCODCMS->text(), TXTTITULO->text(),
                                                             TXTDETALHE_DSIC->toPlainText(), spsPrioridade()})));
        } else {
            // Guarded by the protocol as shown (one generated by this same click has nothing to guard).
            const bool mostrado = !m_lidaDsic.vazia() &&
                                  m_lidaDsic.valoresChave.value(0).toLongLong() == LBLNR_DSIC->text().toLongLong();
            // The loaded row is used only when its key is the number on screen, compared as
            // numbers so that leading zeros do not matter. For any other protocol a null pointer
            // goes instead, and the conclusion is written without comparison. The refusal is
            // caught here so the caller learns of it through the result, not through `tratar`.
            try {
                concluirDsic(LBLNR_DSIC->text(), TXTDETALHE_DSIC->toPlainText(), CMBPOSICAO_DSIC->currentText(),
                             spsPrioridade(), mostrado ? &m_lidaDsic : nullptr);
            } catch (const AlteracaoRecusada &) {
                recusada = true;
            }
        }
    });
    return !recusada;
}

// Marks the error with the protocol, or settles it at the conclusion. True also covers the cases
// with nothing to write: no error number, or a conclusion of a kind other than "1".
bool SIS_FRMDSIC::GRAVAR_KORVANDE_ERRO() {
    bool recusada = false;
    tratar("S-0113-00104", "GRAVAR_KORVANDE_ERRO", [&] {
        // A protocol without a chosen error has no error row to mark.
        if (LBLNR_ERRO.isEmpty()) return;
        if (LBLPROCESSO != QStringLiteral("CONCLUIR")) {
            // Guarded by the error as shown: two desks never both raise a
            // protocol on it, nor does one reopen an error another closed.
            const bool mostrado = !m_lidaErro.vazia() &&
                                  m_lidaErro.valoresChave.value(0).toLongLong() == LBLNR_ERRO.toLongLong();
            try {
                marcarErroDsic(LBLNR_DSIC->text(), LBLNR_ERRO, mostrado ? &m_lidaErro : nullptr);
            } catch (const AlteracaoRecusada &) {
                recusada = true;
                // Leaves before the loaded copy is updated, since a refused mark wrote nothing.
                return;
            }
            // A conclusion in the same click compares with the mark just written.
            if (mostrado) {
                // Without this update the copy would still hold the values from before the mark,
                // and a conclusion right after would take this station's own write for another's
                // and be refused.
                if (!LBLNR_DSIC->text().isEmpty()) m_lidaErro.lidos.insert(QStringLiteral("NR_DSIC"), LBLNR_DSIC->text().toLongLong());
                m_lidaErro.lidos.insert(QStringLiteral("SPS"), 976);
                m_lidaErro.lidos.insert(QStringLiteral("SIT_REG"), QStringLiteral("E"));
            }
        } else if (LBLIDtDSIC == QStringLiteral("1")) {
            const bool mostrado = !m_lidaErro.vazia() &&
                                  m_lidaErro.valoresChave.value(0).toLongLong() == LBLNR_ERRO.toLongLong();
            try {
                // The error is closed only on this exact text; any other position, an empty one
                // included, passes false.
                concluirErroDsic(LBLNR_ERRO, CMBPOSICAO_DSIC->currentText() == QStringLiteral("ENCERRAR POSIÇÃO DSIC"),
                                 mostrado ? &m_lidaErro : nullptr);
            } catch (const AlteracaoRecusada &) {
                recusada = true;
            }
        }
    });
    return !recusada;
}

// Warns the user, then sets the process back to the choice of an error before restarting the
// screen, so that it does not start again in the process that was refused.
void SIS_FRMDSIC::erroAlteradoNoutraEstacao() {
    MsgBox(MENSAGEM_REGISTRO_ALTERADO);
    FLAG_CONSISTE = QStringLiteral("VER");
    LBLPROCESSO = QStringLiteral("SEL_ERRO");
    INICIAR_TELA();
}

// Takes the protocol number from the screen, so for a new protocol it has to run after
// `GRAVAR_DSIC` has put the number there.
void SIS_FRMDSIC::GRAVAR_POSICAO_DSIC() {
    tratar("S-0113-00081", "GRAVAR_POSICAO_DSIC", [&] {
        incluirPosicaoDsic(LBLNR_DSIC->text(), TXTPOSICAO_DSIC->toPlainText());
    });
}

// Ties the protocol and the chosen status to the process. False means another station changed the
// status as well; a protocol without a process returns true with nothing written.
bool SIS_FRMDSIC::GRAVAR_PSE_PROCESSO() {
    bool recusada = false;
    tratar("S-0113-00082", "GRAVAR_PSE_PROCESSO", [&] {
        // A protocol without a process has no process row to write.
        if (LBLPSE_CSTA->text().isEmpty()) return;
        // Concluding a protocol shown with its process's status: that status
        // is what the conclusion compares with.
        const bool mostrado = LBLPROCESSO == QStringLiteral("CONCLUIR") && !m_lidaDsic.vazia() &&
                              m_lidaDsic.valoresChave.value(0).toLongLong() == LBLNR_DSIC->text().toLongLong();
        // With a status loaded as "5" and now "7", the write goes ahead only if no other station
        // changed it meanwhile; with "5" in both, the status is left alone. Outside a conclusion
        // no loaded status is passed, and the one on screen is written without comparison.
        try {
            gravarProcessoDsic(LBLIDPSE, LBLNR_DSIC->text(), LBLPSE_CSTA->text(),
                               mostrado ? std::optional<QString>(m_idpseLido) : std::nullopt);
        } catch (const AlteracaoRecusada &) {
            recusada = true;
        }
    });
    return !recusada;
}

}  // namespace korv
