// The pages of the developer console: the correction register, the form and
// module registers, the change log and the service-order lists.
#include "devtools/pagina_ftp.h"
#include "devtools/programador_dados.h"
#include "devtools/programador_tela.h"

#include "core/banco.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "platform/dialogs.h"
#include "ui/kit.h"

#include <QDate>
#include <stdexcept>

namespace korv {

using namespace devtools;
using namespace kit;

namespace {

// The key these pages pass to banco for each of their database accesses.
const QString KORVANDE = QStringLiteral("KORVANDE");

// Nothing is put between the parts, so the blanks inside the text a caller passes are the spacing
// of the final message.
QString aviso(const char *meio) {
    return QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -") + QString::fromUtf8(meio) +
           QStringLiteral("INFORME AO SUPERVISOR !");
}

// The date stamped on corrections and log entries. The session's own date wins; when it is empty,
// today's is used in ISO form, such as 2024-03-05.
QString dataSessao() {
    return DATA_SISTEMA_SQL.isEmpty() ? QDate::currentDate().toString(Qt::ISODate) : DATA_SISTEMA_SQL;
}

// Turns the code shown in a label into a value for the database: "12" gives 12 and "0" gives 0,
// but a blank or non-numeric text gives null. The module handlers blank their label when a name
// has no code, and this is how that ends up as no module.
QVariant numeroOuNulo(const QString &t) {
    bool ok = false;
    const qint32 n = t.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace

// ---- Correction register -------------------------------------------------------------

void SIS_FRMAJUDA_PROGRAMADOR::AJUSTAR_GRIDDADOS() {
    comAviso("AJUSTAR_GRIDDADOS", aviso("AJUSTAR_GRIDDADOS  "), [this] {
        // The loading routine adds to these counts row by row, so they must restart here or a
        // second listing would be added to the first.
        QTD_ERRO = 0;
        QTD_IMPL = 0;
        // The order of the columns is relied on elsewhere: CARREGAR_GRIDDADOS fills its cells in
        // this order, and GRIDDADOS_Click reads columns 0, 2, 4 and 5 by number.
        GRIDDADOS->definirColunas({{"FORMULARIO", 2000, Alinhamento::Centro},
                                   {"DATA ERRO", 1200, Alinhamento::Esquerda},
                                   {"ERRO OCORRIDO", 5000, Alinhamento::Geral},
                                   {"DATA IMPL", 1200, Alinhamento::Esquerda},
                                   {u"AGUARDA IMPLANTAÇÃO", 5000, Alinhamento::Esquerda},
                                   {"REVISAO", 1200, Alinhamento::Esquerda}});
        BTIMPRIMIR->hide();
        // The rows go, and with them the correction chosen among them: the
        // deletion never takes a row no longer on view.
        correcaoEscolhida.clear();
        BtExcluir->hide();
        FRADETALHE->hide();
    });
}

// Shared by the correction list and the change log, which give the two counts different meanings.
// Both call it after their loop, when the counts are complete.
void SIS_FRMAJUDA_PROGRAMADOR::mostrarContagem() {
    GRIDDADOS->show();
    BTIMPRIMIR->show();
    LBLQTDERRO->setText(QString::number(QTD_ERRO));
    LBLQTDIMPL->setText(QString::number(QTD_IMPL));
    // The total adds the two counts, so a row that raised both is in it twice: 5 and 3 show as 8,
    // whatever the number of rows.
    LBLQTDCORRE->setText(QString::number(QTD_ERRO + QTD_IMPL));
    // Puts the list back in its normal place, since GRIDDADOS_Click moves it down to make room for
    // the detail panel.
    colocar(GRIDDADOS, 120, 2400, 11685, 5415);
    FRAESTATISTICA->show();
    // The list covers the file transfer page.
    ftp()->TABFTP->hide();
}

void SIS_FRMAJUDA_PROGRAMADOR::CARREGAR_GRIDDADOS() {
    comAviso("CARREGAR_GRIDDADOS", aviso(" CARREGAR_GRIDDADOS  "), [this] {
        // Runs before the filter is worked out, so a listing that finds nothing still leaves zero
        // counts and no correction chosen.
        AJUSTAR_GRIDDADOS();
        // The filter's code; none (a name with no row) lists nothing.
        FiltroCorrecao f;
        std::optional<qint32> codigo = 0;
        const QString formulario = CMBFILTROFORM->currentText();
        if (CMBOPCAO->currentText() == QLatin1String("TODOS")) f.tipo = FiltroCorrecao::Todas;
        else if (!formulario.isEmpty() && formulario != QLatin1String("TODOS")) {
            f.tipo = FiltroCorrecao::PorFormulario;
            codigo = formularioEscolhido;
        } else {
            f.tipo = FiltroCorrecao::PorModulo;
            codigo = moduloEscolhido;
        }
        f.codigo = codigo.value_or(0);
        // With no code the database is not asked at all, and the empty result takes the same path
        // as a query without rows.
        const QVector<LinhaCorrecao> linhas = codigo ? listarCorrecoes(banco(KORVANDE), f) : QVector<LinhaCorrecao>();
        if (linhas.isEmpty()) {
            MsgBox(QStringLiteral("NÃO FOI SELECIONADO NENHUM CONTATO"));
            BTIMPRIMIR->hide();
            FRAESTATISTICA->hide();
            return;
        }
        QVector<QVector<QString>> celulas;
        for (const LinhaCorrecao &l : linhas) {
            if (l.temCorrecao) ++QTD_ERRO;
            if (l.temImplantar) ++QTD_IMPL;
            // The second cell, under DATA ERRO, is left blank. The last one carries the
            // correction's number, which a click on the row later takes as the key for the
            // deletion.
            celulas.append({l.formulario, QString(), l.correcao, l.dtImpl, l.implantar, l.nrErro});
        }
        GRIDDADOS->setLinhas(celulas);
        mostrarContagem();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::escolhaCorrecao() {
    AJUSTAR_GRIDDADOS();
    if (CMBOPCAO->currentText() == QLatin1String("TODOS")) {
        CMBFILTROFORM->hide();
        CARREGAR_GRIDDADOS();
        return;
    }
    Conexao &c = banco(KORVANDE);
    // A module removed since the list was filled has no forms: the module
    // chosen before is not kept.
    moduloEscolhido = codigoModulo(c, RegistroModulos::Catalogo, CMBOPCAO->currentText());
    CMBFILTROFORM->clear();
    const QStringList formularios = moduloEscolhido ? formulariosCatalogo(c, *moduloEscolhido) : QStringList();
    if (!formularios.isEmpty()) CMBFILTROFORM->addItems(QStringList{QStringLiteral("TODOS")} + formularios);
    // Filling an empty combo makes Qt select its first entry; this undoes that, so no form appears
    // chosen before the user picks one.
    CMBFILTROFORM->setCurrentIndex(-1);
    CMBFILTROFORM->show();
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBFILTROFORM_Click() {
    const QString t = CMBFILTROFORM->currentText();
    // The box has no text while it is being emptied or has nothing selected, and neither should
    // start a listing.
    if (t.isEmpty()) return;
    if (t != QLatin1String("TODOS")) formularioEscolhido = formularioCatalogo(banco(KORVANDE), t);
    CARREGAR_GRIDDADOS();
}

void SIS_FRMAJUDA_PROGRAMADOR::GRIDDADOS_Click() {
    comAviso("GRIDDADOS_Click", aviso("GRIDDADOS_Click   "), [this] {
        // The same grid also shows the change log and the service-order lists, whose columns hold
        // other things. Only under this option is column 5 the number of a correction.
        if (CMBSEL->currentText() != QStringView(u"MANUTENÇÃO FORMULARIOS")) return;
        const int r = GRIDDADOS->Row();
        // Row 0 is the header, so a click there, or with no valid row, chooses nothing.
        if (r < 1 || r >= GRIDDADOS->Rows()) return;
        FRADETALHE->show();
        correcaoEscolhida = GRIDDADOS->TextMatrix(r, 5);
        const QString erro = GRIDDADOS->TextMatrix(r, 2);
        // A row with no error text shows the text awaiting deployment instead.
        LBLDETERRO->setText(erro.isEmpty() ? GRIDDADOS->TextMatrix(r, 4) : erro);
        LBLDETFORM->setText(GRIDDADOS->TextMatrix(r, 0));
        BtExcluir->show();
        // The panel takes the space above the list; the list, down to the
        // window's foot, lies over the counts until the next listing.
        colocar(GRIDDADOS, 120, 3360, 11685, 5174);
        GRIDDADOS->raise();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::BtExcluir_Click() {
    comAviso("btexcluir_Click", aviso("btexcluir_Click   "), [this] {
        if (MsgBox(QStringLiteral("Deseja Realmente Excluir ESTA CORRECAO ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("ATENÇÃO !")) == Resposta::Sim) {
            // With no correction chosen the text is empty, the conversion fails and nothing is
            // deleted.
            bool ok = false;
            const qint32 nr = correcaoEscolhida.toInt(&ok);
            // Only by its number, and only for level 5.
            if (ok && nivelCinco()) {
                Conexao &c = banco(KORVANDE);
                emTransacao(c, [&] { excluirCorrecao(c, nr); });
            }
        }
        // Reached on either answer: the panel closes, the choice is dropped and the list is read
        // again, so after a deletion it shows what the table now holds.
        BtExcluir->hide();
        FRADETALHE->hide();
        correcaoEscolhida.clear();
        colocar(GRIDDADOS, 120, 2400, 11685, 5415);
        CARREGAR_GRIDDADOS();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::BTIMPRIMIR_Click() {
    comAviso("BTIMPRIMIR_Click", aviso("BTIMPRIMIR_Click   "), [this] { IMPRESSAO(); });
}

void SIS_FRMAJUDA_PROGRAMADOR::IMPRESSAO() {
    comAviso("IMPRESSAO", aviso("IMPRESSAO  "), [this] {
        if (MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), Botoes::SimNao, Icone::Nenhum,
                   QStringLiteral("Atenção")) == Resposta::Sim)
            return;  // the list has no print layout
        MsgBox(QStringLiteral("NODULO DE RELATORIO ABORTADO"), Botoes::Ok, Icone::Informacao);
        // This takes the console out of its saving modes: GRAVAR_CORRECAO and GRAVAR_FORMULARIO
        // accept only "INCLUIR" and "ALTERAR" and throw on anything else.
        LBLPROCESSO = QStringLiteral("INICIAR");
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBERROC_Click() {
    comAviso("CMBERROC_Click", aviso("CMBERROC_Click   "), [this] {
        // The chosen text replaces the whole correction; an empty choice is ignored so that it
        // does not wipe what was typed.
        if (!CMBERROC->currentText().isEmpty()) TXTCORRECAO->setPlainText(CMBERROC->currentText());
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::GRAVAR_CORRECAO() {
    comAviso("GRAVAR_CORRECAO", aviso(" GRAVAR_CORRECAO  "), [this] {
        // An include adds the row and keeps its number; an alteration
        // rewrites the row of that number, and stops when there is none.
        const bool incluir = LBLPROCESSO == QLatin1String("INCLUIR");
        // Any other mode is an error rather than a silent return, so a save started from the wrong
        // state is not mistaken for one that worked.
        if (!incluir && LBLPROCESSO != QLatin1String("ALTERAR"))
            throw std::runtime_error("GRAVAR_CORRECAO: nenhuma correcao a gravar neste modo");
        if (!incluir && !NOVO_NR_ERRO) return;
        Conexao &c = banco(KORVANDE);
        const QString formulario = CMBFORM1->currentText(), implantar = TXTCORRECAO->toPlainText();
        // The module comes from the label CMBMOD1_Click filled, not from the combo's text, so an
        // unregistered name is saved as null.
        const QVariant modulo = numeroOuNulo(LBLMOD1->text());
        emTransacao(c, [&] {
            if (incluir) NOVO_NR_ERRO = incluirCorrecao(c, formulario, implantar, modulo, dataSessao());
            else alterarCorrecao(c, *NOVO_NR_ERRO, formulario, implantar, modulo, dataSessao());
        });
    });
}

// ---- Form and module registers ----------------------------------------------------------

void SIS_FRMAJUDA_PROGRAMADOR::CMBMOD1_Click() {
    comAviso("CMBMOD1_Click", aviso("CMBMOD1_Click   "), [this] {
        if (CMBMOD1->currentText().isEmpty()) return;
        Conexao &c = banco(KORVANDE);
        // A name that is not registered has no code: neither the form list nor
        // the correction keeps the module picked before.
        const auto cod = codigoModulo(c, RegistroModulos::Correcoes, CMBMOD1->currentText());
        // The label carries the code onwards: it is read back just below for the form list and
        // again by GRAVAR_CORRECAO for the save.
        LBLMOD1->setText(cod ? QString::number(*cod) : QString());
        FRAFORM1->show();
        CMBFORM1->clear();
        const QVariant cms = numeroOuNulo(LBLMOD1->text());
        // With no module code the query is skipped, and the user gets the same message as for a
        // module without forms.
        const QStringList formularios = cms.isNull() ? QStringList() : formulariosDoModulo(c, cms.toInt());
        if (formularios.isEmpty()) {
            MsgBox(QStringLiteral("NÃO HA FORMULARIOS CADASTRADOS"));
            FRAFORM1->hide();
        } else {
            CMBFORM1->addItems(formularios);
        }
        // Filling the combo selects its first form. The index and the typed text are both reset,
        // so that form is not taken for the user's choice and saved with the correction.
        CMBFORM1->setCurrentIndex(-1);
        CMBFORM1->setEditText(QString());
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBFORM1_Click() {
    comAviso("CMBFORM1_Click", aviso("CMBFORM1_Click   "), [this] {
        // CMBMOD1_Click empties this combo, and a blank name must not start a lookup.
        if (CMBFORM1->currentText().isEmpty()) return;
        if (const auto cfs = devtools::numeroFormulario(banco(KORVANDE), CMBFORM1->currentText()))
            LBLFORM1->setText(QString::number(*cfs));
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBMODULO2_Click() {
    comAviso("CMBMODULO2_Click", aviso("CMBMODULO2_Click   "), [this] {
        if (CMBMODULO2->currentText().isEmpty()) return;
        // A name that is not registered has no code: the module picked before
        // must not be saved with the form.
        const auto cod = codigoModulo(banco(KORVANDE), RegistroModulos::Formularios, CMBMODULO2->currentText());
        // GRAVAR_FORMULARIO reads the module from this label; left blank, it makes the form be
        // saved with a null module.
        LBLCODMOD2->setText(cod ? QString::number(*cod) : QString());
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::GRAVAR_FORMULARIO() {
    comAviso("GRAVAR_FORMULARIO", aviso("GRAVAR_FORMULARIO   "), [this] {
        // An include adds the row, keeps its number and shows it; an
        // alteration rewrites the row of that number, and stops when there
        // is none.
        const bool incluir = LBLPROCESSO == QLatin1String("INCLUIR");
        if (!incluir && LBLPROCESSO != QLatin1String("ALTERAR"))
            throw std::runtime_error("GRAVAR_FORMULARIO: nenhum formulario a gravar neste modo");
        if (!incluir && !NR_FORMULARIO) return;
        Conexao &c = banco(KORVANDE);
        const QString nome = TXTNOMEFORM->text();
        const QVariant modulo = numeroOuNulo(LBLCODMOD2->text());
        if (incluir) {
            // The number is taken from what the transaction returns, so if the insertion throws,
            // NR_FORMULARIO keeps its earlier value and the label below is not changed.
            NR_FORMULARIO = emTransacao(c, [&] { return incluirFormulario(c, nome, modulo); });
            LBLCODFFORM1->setText(QString::number(*NR_FORMULARIO));
        } else {
            emTransacao(c, [&] { alterarFormulario(c, *NR_FORMULARIO, nome, modulo); });
        }
    });
}

// ---- Change log ------------------------------------------------------------------------------

void SIS_FRMAJUDA_PROGRAMADOR::escolhaBanco() {
    // Maintenance swaps the list for the entry frame with its two table frames closed, and
    // CMBACAO_Click later opens the one the action needs. Consultation does the reverse and loads
    // the log.
    const QString t = CMBOPCAO->currentText();
    if (t == QStringView(u"MANUTENÇÃO")) {
        GRIDDADOS->hide();
        FRAESTATISTICA->hide();
        mostrarAbaGeral(1);
        FRADELETAR->hide();
        FRABANCODADOS->show();
        FRATABELAEXIST->hide();
        FRANOVATABELA->hide();
    } else if (t == QLatin1String("CONSULTA")) {
        GRIDDADOS->show();
        FRABANCODADOS->hide();
        CARREGAR_GRIDBANCO();
    }
    // Read whatever the option is. With no version row both labels keep the text they had.
    const VersaoBanco v = versaoBanco(banco(KORVANDE));
    if (v.existe) {
        LBLVERBCO->setText(v.versao);
        LBLDATABCO->setText(v.data);
    }
}

void SIS_FRMAJUDA_PROGRAMADOR::CMBACAO_Click() {
    comAviso("CMBAÇÃO_Click", QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO PROGRAMADOR -CMBAÇÃO_Click "
                                             "INFORME AO SUPERVISOR !"),
             [this] {
                 const QString a = CMBACAO->currentText();
                 if (a.isEmpty()) return;
                 // Everything is closed and the module box unlocked before the table is searched,
                 // so nothing of the previous action remains, and an action not in the table
                 // leaves just that neutral state.
                 FRATABELAEXIST->hide();
                 FRANOVATABELA->hide();
                 FRAMUDANCA->hide();
                 CMBMODULO->setEnabled(true);
                 BtSalvar->show();
                 BtCancelar->show();
                 // One row for each action: which of the three frames it opens and the word it
                 // puts in the module box. "INCLUIR UM CAMPO NA TABELA", for example, opens the
                 // existing-table and change frames and writes "CAMPO". A new action needs a row
                 // here.
                 static const struct {
                     const char16_t *acao;
                     bool existente, nova, mudanca;
                     const char *modulo;
                 } acoes[] = {{u"INCLUIR UMA NOVA TABELA", false, true, false, "TABELA"},
                              {u"INCLUIR UM CAMPO NA TABELA", true, false, true, "CAMPO"},
                              {u"ALTERAR A PROPRIEDADE DE UM CAMPO", true, false, true, "PROPRIEDADE"},
                              {u"EXCLUIR UMA TABELA", true, false, false, "TABELA"}};
                 for (const auto &x : acoes)
                     if (a == QStringView(x.acao)) {
                         FRATABELAEXIST->setVisible(x.existente);
                         FRANOVATABELA->setVisible(x.nova);
                         FRAMUDANCA->setVisible(x.mudanca);
                         CMBMODULO->setEditText(QString::fromLatin1(x.modulo));
                         // The word follows from the action, so it is locked against editing;
                         // GRAVAR_RELTABBCODADOS stores it as the entry's mode.
                         CMBMODULO->setEnabled(false);
                     }
             });
}

void SIS_FRMAJUDA_PROGRAMADOR::AJUSTAR_GRIDBANCO() {
    comAviso("AJUSTAR_GRIDBANCO", aviso("AJUSTAR_GRIDBANCO  "), [this] {
        // The log borrows the counters of the correction list, so they restart here as well before
        // CARREGAR_GRIDBANCO adds to them.
        QTD_ERRO = 0;
        QTD_IMPL = 0;
        // CARREGAR_GRIDBANCO fills its cells by position in this order: number, table, date,
        // action, mode, summary.
        GRIDDADOS->definirColunas({{"ERRO", 1000, Alinhamento::Centro},
                                   {"TABELA", 3000, Alinhamento::Esquerda},
                                   {"DATA", 1000, Alinhamento::Esquerda},
                                   {"ACAO", 5000, Alinhamento::Esquerda},
                                   {"MODULO", 1500, Alinhamento::Esquerda},
                                   {"DETALHE", 10000, Alinhamento::Esquerda}});
        BTIMPRIMIR->hide();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::CARREGAR_GRIDBANCO() {
    comAviso("CARREGAR_GRIDBANCO", aviso(" CARREGAR_GRIDBANCO "), [this] {
        AJUSTAR_GRIDBANCO();
        const QVector<LinhaLog> linhas = listarLog(banco(KORVANDE));
        if (linhas.isEmpty()) {
            MsgBox(QStringLiteral("NÃO FOI SELECIONADO NENHUM ITEM"));
            BTIMPRIMIR->hide();
            FRAESTATISTICA->hide();
            return;
        }
        QVector<QVector<QString>> celulas;
        for (const LinhaLog &l : linhas) {
            // Here the two counts are the entries with a date and the entries with a mode;
            // mostrarContagem puts them in the same labels the corrections use.
            if (l.temData) ++QTD_ERRO;
            if (l.temModo) ++QTD_IMPL;
            celulas.append({l.nr, l.tabela, l.data, l.acao, l.modo, l.resumo});
        }
        GRIDDADOS->setLinhas(celulas);
        mostrarContagem();
    });
}

void SIS_FRMAJUDA_PROGRAMADOR::GRAVAR_RELTABBCODADOS() {
    comAviso("GRAVAR_RELTABBCODADOS", aviso(" GRAVAR_RELTABBCODADOS  "), [this] {
        // The entry is gathered from the screen in full before the transaction opens, so the
        // transaction holds nothing but the write.
        EntradaLog e;
        e.acao = CMBACAO->currentText();
        // A new table is named in its box; every other action names an existing one.
        e.tabela = e.acao == QStringView(u"INCLUIR UMA NOVA TABELA") ? TXTNOVATABELA->text() : CMBTABELA->currentText();
        e.modo = CMBMODULO->currentText();
        e.detalhes = TXTDETALHES->toPlainText();
        e.resumo = TXTRESUMO->toPlainText();
        e.permiteDeletar = OPTS->isChecked();
        e.dataIso = dataSessao();
        Conexao &c = banco(KORVANDE);
        emTransacao(c, [&] { incluirEntradaLog(c, e); });
    });
}

// ---- Service-order lists -----------------------------------------------------------------------

bool SIS_FRMAJUDA_PROGRAMADOR::TXTCTRLI_KeyPress(int codigo) {
    // Codes 44 and 46 are answered with false at once and leave the box alone. Code 13 formats the
    // number and goes straight on to the entry, as if the button had been pressed.
    if (codigo == 44 || codigo == 46) return false;
    if (codigo == 13) {
        TXTCTRLI->setText(formatarCtrlInterno(TXTCTRLI->text()));
        BTINCLUIRIT_Click();
    }
    return true;
}

// The formatter can meet its own result: this handler, code 13 and BTINCLUIRIT_Click each apply it
// to the same box. A change to it must leave an already formatted number as it is.
void SIS_FRMAJUDA_PROGRAMADOR::TXTCTRLI_LostFocus() { TXTCTRLI->setText(formatarCtrlInterno(TXTCTRLI->text())); }

// Puts one internal control number on the deletion or the reversal list. The checks run from the
// screen to the database and each one ends the entry, so the write near the end is reached only
// when all have passed.
void SIS_FRMAJUDA_PROGRAMADOR::BTINCLUIRIT_Click() {
    const QString pn = TXTPARTNUMBER->text();
    const QString ctrl = formatarCtrlInterno(TXTCTRLI->text());
    if (pn.isEmpty()) {
        MsgBox(QStringLiteral("FAVOR VERIFICAR O PARTNUMBER"));
        return;
    }
    if (ctrl.isEmpty()) {
        MsgBox(QStringLiteral("FAVOR VERIFICAR O CTRLI"));
        return;
    }
    const QString opcao = CMBSEL->currentText();
    const bool deletar = opcao == QLatin1String("DELETAR REGISTROS OS");
    // The closing steps of every entry: the list loaded, the box emptied
    // and ready for the next one, the save button shown.
    auto fechar = [this] {
        CARREGAR_GRIDOS();
        TXTCTRLI->clear();
        BtSalvar->show();
        TXTCTRLI->setFocus();
    };
    // Another option has no list to write to.
    if (!deletar && opcao != QLatin1String("REVERTER INVENTARIO")) return fechar();
    Conexao &c = banco(KORVANDE);
    // Refuses an entry with a message and, unless told otherwise, empties the box for the next
    // number. It does not reload the list, because nothing was written.
    auto recusar = [this](const QString &m, bool esvaziar = true) {
        MsgBox(m);
        if (esvaziar) TXTCTRLI->clear();
    };
    const ListaOS lista = deletar ? ListaOS::Deletados : ListaOS::Revertidos;
    // A pair of part number and control number may stand only once in each list.
    if (naLista(c, lista, pn, ctrl)) return recusar(QStringLiteral("CTRL INTERNO JA LANÇADO "));
    // A reversal needs an earlier entry in the deletion list: a number goes through "DELETAR
    // REGISTROS OS" first and only then through "REVERTER INVENTARIO".
    if (!deletar && !naLista(c, ListaOS::Deletados, pn, ctrl))
        return recusar(QStringLiteral("CTRL INTERNO NÃO LOCALIZADO NO INVENTARIO LANÇADO "));
    const auto os = buscarOrdem(c, pn, ctrl);
    // Passing deletar as the second argument empties the box when deleting but keeps the number
    // when reverting, so it can be corrected there. Past this line os holds a value, which the
    // write below depends on.
    if (!os) return recusar(QStringLiteral("CTRL NÃO SE REFERE AO PARTNUMBER"), deletar);
    // Below level 5 the entry stops here with no message: nothing is written, the list is not
    // reloaded and the number stays in the box.
    if (!nivelCinco()) return;
    incluirNaLista(c, lista, pn, ctrl, *os);
    fechar();
}

void SIS_FRMAJUDA_PROGRAMADOR::CARREGAR_GRIDOS() {
    comAviso("CARREGAR_GRIDDADOS", aviso(" CARREGAR_GRIDDADOS  "), [this] {
        AJUSTAR_GRIDOS();
        // Any option other than the reversal shows the deletion list, including the options for
        // which BTINCLUIRIT_Click writes nothing and just runs its closing steps.
        const ListaOS lista =
            CMBSEL->currentText() == QLatin1String("REVERTER INVENTARIO") ? ListaOS::Revertidos : ListaOS::Deletados;
        const QVector<LinhaOS> linhas = listarOS(banco(KORVANDE), lista, TXTPARTNUMBER->text());
        // Returns before the grid is placed and raised, so an empty result leaves it where it was.
        if (linhas.isEmpty()) {
            MsgBox(QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO"));
            return;
        }
        QVector<QVector<QString>> celulas;
        // The fourth and sixth cells are left blank; the invoice number goes in the fifth.
        for (const LinhaOS &l : linhas) celulas.append({l.nrOs, l.partnumber, l.ctrl, QString(), l.nrNfe, QString()});
        GRIDDADOS->setLinhas(celulas);
        // Below the entry frame, whose tab stays in view.
        colocar(GRIDDADOS, 120, 4260, 11685, 4035);
        GRIDDADOS->show();
        GRIDDADOS->raise();
    });
}

}  // namespace korv
