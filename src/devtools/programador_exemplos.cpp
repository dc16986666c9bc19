// The console's worked examples of data access and its routines over other
// modules' data: nothing on the console starts them, and they read their
// inputs from the structs they are handed, not from the console's controls.
#include "core/banco.h"
#include "core/globais.h"
#include "devtools/programador_dados.h"
#include "devtools/programador_exemplos.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "platform/flexgrid.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <stdexcept>

namespace korv {

using namespace devtools;

namespace {

// The whole number of a code field: empty is 0; a text that is not a
// whole number fails.
qint32 inteiroDoCampo(const QString &texto) {
    // Blanks around the number are dropped first, so a field of spaces counts as empty and gives
    // 0, and "  12 " gives 12.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint32 v = t.toInt(&ok);
    // toInt also refuses a value outside 32 bits, so "3000000000" fails just as "12a" does. Both
    // callers convert outside passo, which is why this failure reaches whoever ran the example.
    if (!ok) throw std::invalid_argument("codigo do cliente nao e um numero inteiro");
    return v;
}

// Hands the same pointer back, so a caller can check and dereference in one expression. A null one
// becomes an exception carrying the name in oque; inside passo that exception is swallowed like
// any other failure of the step.
template <class T>
T *exigir(T *p, const char *oque) {
    if (!p) throw std::invalid_argument(oque);
    return p;
}

// A step whose failure is skipped.
template <class F>
void passo(F &&f) {
    try {
        f();
    } catch (const ProgramaEncerrado &) {
        // This one exception must get past the skipping, so its handler stands before the
        // catch-all and throws it on. Without it a step that ends the program would be treated as
        // merely failed and the routine would carry on.
        throw;
    } catch (...) {
    }
}

}  // namespace

const QStringList &devtools::membrosMensagens() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid and callers share one list.
    static const QStringList m = {
        QStringLiteral("Action"),          QStringLiteral("AddressCaption"),     QStringLiteral("AddressEditFieldCount"),
        QStringLiteral("AddressLabel"),    QStringLiteral("AddressModifiable"),  QStringLiteral("AddressResolveUI"),
        QStringLiteral("AttachmentCount"), QStringLiteral("AttachmentIndex"),    QStringLiteral("AttachmentName"),
        QStringLiteral("AttachmentPathName"), QStringLiteral("AttachmentPosition"), QStringLiteral("AttachmentType"),
        QStringLiteral("Compose"),         QStringLiteral("Copy"),               QStringLiteral("Delete"),
        QStringLiteral("Fetch"),           QStringLiteral("Fetch"),              QStringLiteral("FetchMsgType"),
        QStringLiteral("FetchSorted"),     QStringLiteral("FetchUnreadOnly"),    QStringLiteral("Forward"),
        QStringLiteral("Index"),           QStringLiteral("MsgConversationID"),  QStringLiteral("MsgCount"),
        QStringLiteral("MsgDateReceived"), QStringLiteral("MsgID"),              QStringLiteral("MsgIndex"),
        QStringLiteral("MsgNoteText"),     QStringLiteral("MsgOrigAddress"),     QStringLiteral("MsgOrigDisplayName"),
        QStringLiteral("MsgRead"),         QStringLiteral("MsgReceiptRequested"), QStringLiteral("MsgSent"),
        QStringLiteral("MsgSubject"),      QStringLiteral("MsgType"),            QStringLiteral("Name"),
        QStringLiteral("Object"),          QStringLiteral("Parent"),             QStringLiteral("RecipAddress"),
        QStringLiteral("RecipCount"),      QStringLiteral("RecipDisplayName"),   QStringLiteral("RecipIndex"),
        QStringLiteral("RecipType"),       QStringLiteral("Reply"),              QStringLiteral("ReplyAll"),
        QStringLiteral("ResolveName"),     QStringLiteral("Save"),               QStringLiteral("Send"),
        QStringLiteral("SessionID"),            QStringLiteral("Show"),               QStringLiteral("Tag")};
    return m;
}

// ---- Worked examples -------------------------------------------------------------

void devtools::PESQUISAR_CLIENTE_EXEMPLO(EntradasExemplo &EXEMPLO) {
    // The grid and its three headings come before the skipped steps: a null grid throws to the
    // caller, while a null connection further down does not.
    FlexGrid *g = exigir(EXEMPLO.GRIDCLIENTE, "grade de clientes");
    g->setTextMatrix(0, 0, QStringLiteral("CodCliente"));
    g->setTextMatrix(0, 1, QStringLiteral("Telefone"));
    g->setTextMatrix(0, 2, QStringLiteral("Nome"));
    // From here a failing step is skipped.
    QVector<LinhaClienteExemplo> linhas;
    // When this step fails, linhas stays empty, so a failed query or a null connection takes the
    // same path as a search that finds nobody.
    passo([&] { linhas = pesquisarClientesExemplo(*exigir(EXEMPLO.conexao, "conexao"), EXEMPLO.TXTPESQUISA); });
    if (linhas.isEmpty()) {
        passo([] { MsgBox(QStringLiteral("Registro não encontrado"), Botoes::Ok, Icone::Exclamacao,
                          QStringLiteral("Atenção")); });
        // Each cell is its own step, so one that fails does not keep the other two from being
        // emptied.
        for (int c = 0; c < 3; ++c) passo([&] { g->setTextMatrix(1, c, QString()); });
        return;
    }
    // Cells are joined by tabs in the order of the headings: code, telephone, name. A row that
    // cannot be added is skipped and the loop goes on to the next client.
    for (const LinhaClienteExemplo &l : linhas)
        passo([&] { g->AddItem(l.codigo + QLatin1Char('\t') + l.telefone + QLatin1Char('\t') + l.nome); });
    // Drops the blank row the grid began with, once the clients stand below it. With two clients
    // the rows are 0 header, 1 blank, 2 and 3; after the removal the clients are rows 1 and 2.
    passo([&] { g->RemoveItem(1); });
}

void devtools::GRAVAR_CLIENTE_EXEMPLO(EntradasExemplo &EXEMPLO) {
    // Fields not validated end the save silently, before any question is asked.
    if (!EXEMPLO.validado) return;
    if (MsgBox(QStringLiteral("Confirma Gravação de ") + EXEMPLO.TXTNOME + QStringLiteral(" em Cadastro de Cliente ?"),
               Botoes::SimNao, Icone::Pergunta, QStringLiteral("Salvar Dados")) != Resposta::Sim)
        return;
    // A blank code gives 0 and so counts as a new client. The text is converted before the
    // connection is asked for, so a bad code is reported even when there is no connection.
    const qint32 codigo = inteiroDoCampo(EXEMPLO.TXTCODIGO);
    Conexao &c = *exigir(EXEMPLO.conexao, "conexao");
    // Only a new client has a statement; for a stored one there is none to
    // run, and that goes back to the caller with nothing written.
    if (codigo > 0) throw ErroBanco(QStringLiteral("nenhum comando para um cliente já cadastrado"));
    // The eight texts go by position and are all strings, so swapping two would still compile and
    // would store them in the wrong fields.
    incluirClienteExemplo(c, {EXEMPLO.TXTNOME, EXEMPLO.TXTENDERECO, EXEMPLO.TXTBAIRRO, EXEMPLO.TXTCIDADE,
                              EXEMPLO.TXTESTADO, EXEMPLO.TXTCEP, EXEMPLO.TXTTELEFONE, EXEMPLO.TXTOBS});
}

void devtools::ADODB_EXEMPLO_MostraDadosCliente(EntradasExemplo &EXEMPLO) {
    // Converted outside the skipped step: a code that is not a number goes back to the caller
    // instead of leaving the display quietly unchanged.
    const qint32 codigo = inteiroDoCampo(EXEMPLO.TXTCODIGO);
    // From here a failing step is skipped; nothing is shown.
    std::optional<QStringList> r;
    passo([&] { r = lerClienteExemplo(*exigir(EXEMPLO.conexao, "conexao"), codigo); });
    // With nothing read, lido keeps the client of the previous display.
    if (!r) return;
    ClienteExemplo &l = EXEMPLO.lido;
    // The pointers follow the order of the values read: entry 0 goes to Nome, entry 7 to Obs. A
    // change in the order or number of the columns read has to be matched here, since at(i) needs
    // all eight entries to exist.
    QString *campos[] = {&l.Nome, &l.Endereco, &l.Bairro, &l.Cidade, &l.Estado, &l.Cep, &l.Telefone, &l.Obs};
    for (int i = 0; i < 8; ++i) *campos[i] = r->at(i);
}

void devtools::MOSTRAR_PROPRIEDADES_MAPI(EntradasExemplo &EXEMPLO) {
    ObjetoMensagens *m = exigir(EXEMPLO.MAPIMessages, "objeto de mensagens");
    QLabel *rotulo = exigir(EXEMPLO.LBLMAPI, "rotulo");
    // Each member overwrites the text of the one before, so when the loop ends the label holds the
    // last name in the list, "Tag". A member that throws stops the loop and leaves the label at
    // the previous one.
    for (const QString &nome : membrosMensagens()) rotulo->setText(m->membro(nome).toString());
}

// The two placeholder statements, run as written on the connection given.
void devtools::EXECUTAR_UPDATE_EXEMPLO(Conexao &conexao) {
    conexao.executar(QStringLiteral("update table set blah1='C' where blah2='B' "));
}

void devtools::EXECUTAR_INSERT_EXEMPLO(Conexao &conexao) {
    conexao.executar(QStringLiteral("insert table (blah1,blah2) values ('A','B')"));
}

// ---- Routines over other modules' data -------------------------------------------

void devtools::CARREGAR_COMBO_BANCO_CENTRAL(EntradasOutrosModulos &OUTROS_MODULOS) {
    QComboBox *c = exigir(OUTROS_MODULOS.CMBBANCO, "combo de bancos");
    // Emptied first: a reading that fails leaves it empty.
    c->clear();
    c->addItems(bancosCentral(banco(QStringLiteral("KORVANDE"))));
}

void devtools::CONSISTE_LINHAS(EntradasOutrosModulos &OUTROS_MODULOS) {
    FlexGrid *g = exigir(OUTROS_MODULOS.GRIDPEDIDO, "grade de pedidos");
    const int linha = g->Row();
    const QString venda = g->TextMatrix(linha, 1);
    bool ok = false;
    // A sale number that reads as a whole number is passed to the count as a number, anything else
    // as the text of the cell: " 1234 " goes as 1234, "12A" as "12A".
    const qint64 numero = venda.trimmed().toLongLong(&ok);
    const qint64 linhas =
        contarLinhasPedido(banco(QStringLiteral("KORVANDE")), ok ? QVariant(numero) : QVariant(venda));
    // The comparison is strict: with a limit of 20, an order of 20 lines passes and one of 21 is
    // refused.
    if (double(linhas) > CONFIGURACAO_SISTEMA.NLNFA1) {
        MsgBox(QStringLiteral("O NUMERO DE LINHAS DOS PEDIDOS SUPERAM O NUMERO DE LINHAS DA NOTA FISCAL"));
        // The refused order loses the content of column 0 in its row, and the global flag is set
        // to "VER". Within the limit neither is touched, so the flag keeps whatever value it had.
        g->setTextMatrix(linha, 0, QString());
        FLAG_CONSISTE = QStringLiteral("VER");
    }
}

void devtools::SELECIONAR_COLUNAS(EntradasOutrosModulos &OUTROS_MODULOS) {
    FlexGrid *g = exigir(OUTROS_MODULOS.GRIDSELECAO, "grade");
    if (g->Cols() < 1 || g->Rows() < 1) return;
    // A grid with no current cell can report a negative row or column; it is taken as 0, because
    // the model has no valid index for a negative position.
    const int linha = qMax(0, g->Row()), coluna = qMax(0, g->Col());
    QAbstractItemModel *m = g->model();
    // The range stays on one row and runs from the current column to the last: with 5 columns and
    // column 2 current, columns 2 to 4. Select adds to what is already selected and does not clear
    // it.
    g->selectionModel()->select(QItemSelection(m->index(linha, coluna), m->index(linha, g->Cols() - 1)),
                                QItemSelectionModel::Select);
}

}  // namespace korv
