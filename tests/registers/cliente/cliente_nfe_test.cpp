// Clients taken from the issuer of NF-e files of our own (layout 4.00).
#include "fixture_cliente.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace korv;
using namespace korv::teste;

namespace {

const QString PASTA = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/nfe");
const QString NFE_EMPRESA = QStringLiteral("35261211444777000161550010000012341123456784-procNFe.xml");
const QString NFE_CPF = QStringLiteral("NFe35261200052998224725550010000000771876543211.xml");
const QString NFE_DTD = QStringLiteral("NFe33261145723174000110550020000005001112233443.xml");
// As firms receive them: saved by a pretty-printer (each value on its own
// indented line), an event file beside its invoice, and an NFC-e in
// ISO-8859-1 named otherwise than by its key.
const QString NFE_INDENTADA = QStringLiteral("NFe35261211222333000181550010000000421876543214.xml");
const QString NFE_EVENTO = QStringLiteral("1101103526121144477700016155001000001234112345678401-procEventoNFe.xml");
const QString NFE_LATIN1 = QStringLiteral("NFCeProd1.xml");
const QString MSG_CEP = u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O "
                        "CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"_s;

class ClienteNfe : public ClienteTeste {
protected:
    // Import operation, folder, file, preview.
    void abrirArquivo(SIS_FRMCADASTRO_CLIENTE &t, const QString &arquivo) {
        operacao(t, u"IRS01-CADASTRAR CLIENTE XML NFE"_s);
        ASSERT_EQ(t.LBLPROCESSO, "VISUALIZAR");
        EXPECT_TRUE(t.FRAARQUIVO->isVisible());
        dlg->arquivo(PASTA + QLatin1Char('/') + arquivo);
        t.DIRARQUIVONFE->click();
        ASSERT_EQ(t.LBLARQUIVONFE->text(), PASTA);
        const auto achados = t.File1->findItems(arquivo, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << arquivo.toStdString();
        t.File1_Click(arquivo);
        EXPECT_TRUE(t.BTVER->isVisible());
        t.BTVER->click();
        EXPECT_TRUE(t.FRAVISUALIZAR->isVisible());
        EXPECT_FALSE(t.FRAARQUIVO->isVisible());
    }
};

TEST(NfeLeitura, ChaveEmQualquerLugarDoNome) {
    const QString k = QStringLiteral("35261211444777000161550010000012341123456784");
    EXPECT_EQ(chaveDoNome(k + QStringLiteral("-procNFe.xml")), k);
    EXPECT_EQ(chaveDoNome(QStringLiteral("NFe") + k + QStringLiteral(".xml")), k);
    EXPECT_EQ(chaveDoNome(QStringLiteral("/pasta/123/NFe") + k + QStringLiteral(".XML")), k);
    EXPECT_EQ(chaveDoNome(QStringLiteral("nota-1234.xml")), QString());
    // Digits around the 44 make no key: an event file's name holds the
    // event code before the key and the sequence after it.
    EXPECT_EQ(chaveDoNome(QStringLiteral("110110") + k + QStringLiteral("01-procEventoNFe.xml")), QString());
    EXPECT_EQ(chaveDoNome(k + QStringLiteral("1.xml")), QString());
    // An issuer with an alphanumeric CNPJ.
    const QString a = QStringLiteral("35261212ABC34501DE35550010000012341123456784");
    EXPECT_EQ(chaveDoNome(QStringLiteral("NFe") + a + QStringLiteral(".xml")), a);
    EXPECT_EQ(a.mid(6, 14), "12ABC34501DE35");
    EXPECT_EQ(formatarDireita(a.mid(6, 14), QStringLiteral("@@.@@@.@@@/@@@@-@@")), "12.ABC.345/01DE-35");
    EXPECT_EQ(formatarDireita(QStringLiteral("01310100"), QStringLiteral("@@@@@-@@@")), "01310-100");
}

TEST(NfeLeitura, EmitenteSoDentroDeEmit) {
    const LeituraNfe r = lerNfe(PASTA + QLatin1Char('/') + NFE_EMPRESA);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.emitente.CNPJ, "11444777000161");  // not the tax office's of "avulsa", nor the recipient's
    EXPECT_EQ(r.emitente.CEP, "01310100");
    EXPECT_EQ(r.emitente.IE, "110042490114");
    EXPECT_EQ(r.emitente.fone, "1133334444");
    EXPECT_TRUE(r.texto.contains(QStringLiteral("<avulsa>")));
}

// Real files: values read without the blanks around them, the key from the
// file's own "infNFe Id", the preview in the file's declared encoding.
TEST(NfeLeitura, ArquivosComoAsEmpresasRecebem) {
    const LeituraNfe a = lerNfe(PASTA + QLatin1Char('/') + NFE_INDENTADA);
    ASSERT_TRUE(a.ok) << a.erro.toStdString();
    EXPECT_EQ(a.emitente.CNPJ, "11222333000181");
    EXPECT_EQ(a.emitente.xNome, "COMERCIO DE PAPEIS INDENTADOS LTDA");
    EXPECT_EQ(a.emitente.nro, "42");
    EXPECT_EQ(a.emitente.xCpl, "SALA 5");
    EXPECT_EQ(a.emitente.CEP, "01310100");
    EXPECT_EQ(a.emitente.IE, "110042490114");
    EXPECT_EQ(a.chave, "35261211222333000181550010000000421876543214");

    const LeituraNfe e = lerNfe(PASTA + QLatin1Char('/') + NFE_EVENTO);
    ASSERT_TRUE(e.ok) << e.erro.toStdString();
    EXPECT_EQ(e.chave, QString());  // an event holds no invoice
    EXPECT_TRUE(e.emitente.CNPJ.isEmpty());

    const LeituraNfe l = lerNfe(PASTA + QLatin1Char('/') + NFE_LATIN1);
    ASSERT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_EQ(l.chave, "35261211444777000161650010000000991000000997");
    EXPECT_EQ(l.emitente.xNome, u"PADARIA SÃO JOSÉ AÇÚCAR"_s);
    EXPECT_TRUE(l.texto.contains(u"PADARIA SÃO JOSÉ AÇÚCAR"_s)) << l.texto.toStdString();
    EXPECT_FALSE(l.texto.contains(QChar(0xFFFD)));
}

TEST(NfeLeitura, RecusaDtdEArquivoGrande) {
    const LeituraNfe r = lerNfe(PASTA + QLatin1Char('/') + NFE_DTD);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("DTD"))) << r.erro.toStdString();
    EXPECT_TRUE(r.emitente.xNome.isEmpty());

    QTemporaryDir dir;
    QFile grande(dir.filePath(QStringLiteral("grande.xml")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    grande.write("<NFe><emit><xNome>");
    grande.write(QByteArray(TAMANHO_MAXIMO_NFE, 'A'));
    grande.write("</xNome></emit></NFe>");
    grande.close();
    const LeituraNfe g = lerNfe(grande.fileName());
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.emitente.xNome.isEmpty());
}

// Files that would freeze or end the import screen, each refused before
// the parser reads it, within a second, with its reason: an element of
// 200,000 attributes (its parser took more than a minute), an "Id" of
// megabytes on one line and 300,000 nested elements (the preview took half
// a minute), 900,000 elements side by side and a value of 3,000,000 line
// breaks (the preview took seconds), a link named *.xml to a device (reported no size, and the read never
// ended) and a folder.
struct NfeHostil {
    const char *caso;
    QString arquivo;
    QString motivo;
};

QVector<NfeHostil> escreverNfesHostis(const QTemporaryDir &dir) {
    const QByteArray cabeca = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe><infNFe versao=\"4.00\"";
    const QByteArray chave = " Id=\"NFe35261211444777000161550010000012341123456784\"";
    const QByteArray emitente = "><emit><CNPJ>11444777000161</CNPJ><xNome>EMITENTE HOSTIL LTDA</xNome></emit>";
    const QByteArray fim = "</infNFe></NFe></nfeProc>";
    auto escrever = [&](const QString &nome, const QByteArray &xml) {
        QFile f(dir.filePath(nome));
        if (f.open(QIODevice::WriteOnly)) f.write(xml);
    };
    QByteArray atributos = cabeca + chave;
    for (int i = 0; i < 200000; ++i) atributos += " a" + QByteArray::number(i) + "=\"1\"";
    escrever(QStringLiteral("atributos.xml"), atributos + emitente + fim);
    escrever(QStringLiteral("id_longo.xml"), cabeca + " Id=\"NFe" + QByteArray(3000000, '3') + "\"" + emitente + fim);
    escrever(QStringLiteral("aninhado.xml"),
             cabeca + chave + emitente + QByteArray("<a>").repeated(300000) + QByteArray("</a>").repeated(300000) + fim);
    escrever(QStringLiteral("elementos.xml"), cabeca + chave + emitente + QByteArray("<a/>").repeated(900000) + fim);
    escrever(QStringLiteral("linhas.xml"),
             cabeca + chave + emitente + "<infAdic><infCpl>" + QByteArray(3000000, '\n') + "</infCpl></infAdic>" + fim);
    QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("dispositivo.xml")));
    QDir(dir.path()).mkdir(QStringLiteral("pasta.xml"));
    return {
        {"200 000 atributos", QStringLiteral("atributos.xml"), u"O ARQUIVO NÃO É UMA NFE VÁLIDA: UM ELEMENTO TEM MAIS DE 64 ATRIBUTOS"_s},
        {"um Id de 3 MB", QStringLiteral("id_longo.xml"),
         u"O ARQUIVO NÃO É UMA NFE VÁLIDA: TEM UMA LINHA OU UM VALOR DE MAIS DE 20000 CARACTERES"_s},
        {"300 000 niveis", QStringLiteral("aninhado.xml"),
         u"O ARQUIVO NÃO É UMA NFE VÁLIDA: TEM ELEMENTOS ANINHADOS EM MAIS DE 64 NÍVEIS"_s},
        {"900 000 elementos", QStringLiteral("elementos.xml"),
         u"O ARQUIVO NÃO É UMA NFE VÁLIDA: TEM MAIS DE 200000 LINHAS"_s},
        {"3 000 000 linhas", QStringLiteral("linhas.xml"), u"O ARQUIVO NÃO É UMA NFE VÁLIDA: TEM MAIS DE 200000 LINHAS"_s},
        {"um dispositivo", QStringLiteral("dispositivo.xml"), u"O ARQUIVO NÃO PODE SER LIDO: NÃO É UM ARQUIVO COMUM"_s},
        {"uma pasta", QStringLiteral("pasta.xml"), u"O ARQUIVO NÃO PODE SER LIDO: NÃO É UM ARQUIVO COMUM"_s},
    };
}

TEST(NfeLeitura, ArquivosHostisRecusadosEmMenosDeUmSegundo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const NfeHostil &h : escreverNfesHostis(dir)) {
        SCOPED_TRACE(h.caso);
        QElapsedTimer relogio;
        relogio.start();
        const LeituraNfe r = lerNfe(dir.filePath(h.arquivo));
        EXPECT_LT(relogio.elapsed(), 1000);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.erro, h.motivo);
        EXPECT_TRUE(r.chave.isEmpty());
        EXPECT_TRUE(r.emitente.CNPJ.isEmpty());
        EXPECT_TRUE(r.texto.isEmpty());
    }
}

// The bounds leave room for what an invoice holds: its attributes, its
// depth, its certificate and its additional information on a line each,
// and a whole invoice of a thousand items on one line, some of its tags
// with blanks between them, which the preview shows a tag a line.
TEST(NfeLeitura, LimitesDeixamPassarANotaDeVerdade) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray atributos, itens, aninhado, fecha;
    for (int i = 0; i < ATRIBUTOS_MAXIMOS_NFE - 2; ++i) atributos += " a" + QByteArray::number(i) + "=\"1\"";
    for (int i = 1; i <= 1000; ++i)
        itens += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>" + QByteArray::number(i) +
                 "</cProd><xProd>PRODUTO DE TESTE</xProd><vProd>10.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig>"
                 "</ICMS00></ICMS></imposto></det>" + QByteArray(i % 3, ' ') + (i % 2 ? "\t" : "");
    for (int i = 0; i < NIVEIS_MAXIMOS_NFE - 8; ++i) {
        aninhado += "<g>";
        fecha += "</g>";
    }
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe><infNFe versao=\"4.00\" "
                           "Id=\"NFe35261211444777000161550010000012341123456784\"" +
                           atributos + "><emit><CNPJ>11444777000161</CNPJ><xNome>EMITENTE LTDA</xNome></emit>" + itens +
                           "<infAdic><infCpl>" + QByteArray(5000, 'X') + "</infCpl></infAdic>" + aninhado + fecha +
                           "</infNFe><Signature><X509Certificate>" + QByteArray(LINHA_MAXIMA_NFE - 40, 'M') +
                           "</X509Certificate></Signature></NFe></nfeProc>";
    QFile f(dir.filePath(QStringLiteral("nota.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    QElapsedTimer relogio;
    relogio.start();
    const LeituraNfe r = lerNfe(f.fileName());
    EXPECT_LT(relogio.elapsed(), 1000);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.chave, "35261211444777000161550010000012341123456784");
    EXPECT_EQ(r.emitente.xNome, "EMITENTE LTDA");
    EXPECT_TRUE(r.texto.contains(u"<emit>\n<CNPJ>11444777000161</CNPJ>\n<xNome>"_s));
    qsizetype maior = 0;
    for (const QStringView l : QStringView(r.texto).split(u'\n')) maior = qMax(maior, l.size());
    EXPECT_LE(maior, LINHA_MAXIMA_NFE);
}

// The invoice's key is taken only whole, as the file name's: one stated
// with a wrong check digit is no key, and is told apart; the protocol's
// key then counts.
TEST(NfeLeitura, ChaveComDigitoErradoNaoEChave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString BOA = QStringLiteral("35261211444777000161550010000012341123456784");
    const QString ERRADA = QStringLiteral("35261211444777000161550010000012341123456785");
    auto ler = [&](const QByteArray &xml) {
        QFile f(dir.filePath(QStringLiteral("nota.xml")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(xml);
        f.close();
        return lerNfe(f.fileName());
    };
    const LeituraNfe a = ler("<nfeProc><NFe><infNFe Id=\"NFe" + ERRADA.toLatin1() + "\"><emit/></infNFe></NFe></nfeProc>");
    ASSERT_TRUE(a.ok) << a.erro.toStdString();
    EXPECT_EQ(a.chave, QString());
    EXPECT_EQ(a.chaveErrada, ERRADA);
    const LeituraNfe b = ler("<nfeProc><NFe><infNFe Id=\"NFe" + ERRADA.toLatin1() +
                             "\"/></NFe><protNFe><infProt><chNFe>" + BOA.toLatin1() + "</chNFe></infProt></protNFe></nfeProc>");
    EXPECT_EQ(b.chave, BOA);
    EXPECT_EQ(b.chaveErrada, ERRADA);
    const LeituraNfe c = ler("<nfeProc><NFe><infNFe Id=\"NFe" + BOA.toLatin1() + "\"/></NFe></nfeProc>");
    EXPECT_EQ(c.chave, BOA);
    EXPECT_EQ(c.chaveErrada, QString());
}

TEST_P(ClienteNfe, IncluiEmpresaDoEmitente) {
    auto &t = abrir();
    abrirArquivo(t, NFE_EMPRESA);
    EXPECT_EQ(t.LBLUF_XML->text(), "35");
    EXPECT_EQ(t.LBLMESANO->text(), "2612");
    EXPECT_EQ(t.LBLCNPJ->text(), "11444777000161");
    EXPECT_EQ(t.LBLTIPORAZAO->text(), u"NÃO CADASTRADO"_s);
    EXPECT_TRUE(t.webTarget->toPlainText().contains(QStringLiteral("<emit>")));
    // Issuer fields, cut to the width of their boxes.
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "INDUSTRIA DE ARTEFATOS METALICOS E COMPONENTES ELETRONICOS D");
    EXPECT_EQ(t.TXTFANTASIA->text(), "ARTEFATOS METALICOS E COMPONENTES ELETRO");
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.444.777/0001-61");
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "1500");
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "01310-100");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_TRUE(dlg->textos().isEmpty());
    ASSERT_TRUE(t.BTCADASTRAR->isVisible());

    t.BTCADASTRAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.444.777/0001-61");
    // The complement kind is back at "S/COMPLEMENTO", which holds no text.
    EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    EXPECT_TRUE(t.endPrincipal->TXTCOMPLEMENTO->text().isEmpty());
    EXPECT_FALSE(t.endPrincipal->TXTCOMPLEMENTO->isVisible());
    t.TXTETIQUETA->setText(QStringLiteral("ARTEF"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_FATIGUAL->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    Recordset rs(&db(), "SELECT * FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs});
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.texto("CNPJ"), "11.444.777/0001-61");
    EXPECT_EQ(rs.texto("RAZAO_SOCIAL"), "INDUSTRIA DE ARTEFATOS METALICOS E COMPONENTES ELETRONICOS D");
    EXPECT_EQ(rs.numero("IDcep"), 9001);
    EXPECT_EQ(rs.texto("NUMERO"), "1500");
    EXPECT_EQ(rs.numero("SPS"), 820);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "CRS = ?", {crs}), 1);
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING", "CRS = ?", {crs}), 1);
}

// A pretty-printed file: every field copied without its blanks; its
// complement text is not stored under the kind "S/COMPLEMENTO", and the
// user is told it was not.
TEST_P(ClienteNfe, ArquivoIndentadoCopiadoSemBrancos) {
    auto &t = abrir();
    abrirArquivo(t, NFE_INDENTADA);
    EXPECT_EQ(t.LBLCNPJ->text(), "11222333000181");
    EXPECT_EQ(t.LBLTIPORAZAO->text(), u"NÃO CADASTRADO"_s);
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.222.333/0001-81");
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "COMERCIO DE PAPEIS INDENTADOS LTDA");
    EXPECT_EQ(t.TXTIE->text(), "110042490114");
    EXPECT_EQ(t.endPrincipal->TXTNUMERO->text(), "42");
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "01310-100");
    EXPECT_EQ(t.endPrincipal->LBLIDcep, "9001");
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(QLatin1Char('|')).toStdString();
    t.BTCADASTRAR->click();
    EXPECT_EQ(t.endPrincipal->CMBCOMPLEMENTO->currentText(), "S/COMPLEMENTO");
    // ... and the user is told so, with the invoice's text, before saving.
    EXPECT_EQ(dlg->textos(), QStringList{u"O COMPLEMENTO DO ENDEREÇO DO EMITENTE NA NOTA FISCAL (SALA 5) NÃO FOI COPIADO PARA "
                                         "O CADASTRO: ESCOLHA O TIPO DE COMPLEMENTO E INFORME O COMPLEMENTO ANTES DE SALVAR !"_s});
    t.TXTFANTASIA->setText(QStringLiteral("PAPEIS"));
    t.TXTETIQUETA->setText(QStringLiteral("PAPEL"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_FATIGUAL->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    Recordset rs(&db(), "SELECT CNPJ, NUMERO, COMPLEMENTO, IE FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs});
    ASSERT_FALSE(rs.EOF_());
    EXPECT_EQ(rs.texto("CNPJ"), "11.222.333/0001-81");
    EXPECT_EQ(rs.texto("NUMERO"), "42");
    EXPECT_TRUE(rs.texto("COMPLEMENTO").isEmpty());
    EXPECT_EQ(rs.texto("IE"), "110042490114");
}

// A file not named by its key: the key, and so the issuer, comes from the
// invoice itself, and a registered issuer is not offered for registration;
// the preview of an ISO-8859-1 file shows its accents.
TEST_P(ClienteNfe, ArquivoSemChaveNoNomeELatin1) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, CNPJ, CLASSE, SIT_REG) "
        "VALUES (1, 1, 'PADARIA SAO JOSE', '11.444.777/0001-61', 'J', 'E')");
    auto &t = abrir();
    abrirArquivo(t, NFE_LATIN1);
    EXPECT_EQ(t.LBLCHAVEACESSO->text(), "35261211444777000161650010000000991000000997");
    EXPECT_EQ(t.LBLCNPJ->text(), "11444777000161");
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "PADARIA SAO JOSE");
    EXPECT_FALSE(t.BTCADASTRAR->isVisible());
    EXPECT_TRUE(t.webTarget->toPlainText().contains(u"PADARIA SÃO JOSÉ AÇÚCAR"_s));
}

// The access key is the invoice's own, whatever the file is called: a copy
// of a real NFC-e renamed with another invoice's key, a name of 44 digits
// that is no key (month 56, a wrong check digit); the name's key counts
// only for a file that holds none, and only whole. A name that carries
// another key than the invoice's says so beside the name.
TEST_P(ClienteNfe, ChaveTiradaDaPropriaNota) {
    const QString OUTRA = QStringLiteral("35261200052998224725550010000000771876543211");  // another invoice's, valid
    const QString SEM_DV = QStringLiteral("35265611444777000161550010000012341123456785");  // month 56, wrong digit
    const QString PROTOCOLO = QStringLiteral("35261211222333000181550010000000421876543214");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto copiar = [&](const QString &origem, const QString &nome) {
        ASSERT_TRUE(QFile::copy(PASTA + QLatin1Char('/') + origem, dir.filePath(nome))) << nome.toStdString();
    };
    auto escrever = [&](const QString &nome, const QByteArray &xml) {
        QFile f(dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    };
    const QByteArray semChave = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe><infNFe versao=\"4.00\"><emit>"
                                "<CNPJ>00052998224725</CNPJ><xNome>SEM CHAVE LTDA</xNome></emit></infNFe></NFe>";
    copiar(NFE_LATIN1, QStringLiteral("NFe") + OUTRA + QStringLiteral(".xml"));
    copiar(NFE_EMPRESA, SEM_DV + QStringLiteral("-procNFe.xml"));
    copiar(NFE_EMPRESA, NFE_EMPRESA);
    escrever(QStringLiteral("nota-") + OUTRA + QStringLiteral(".xml"), semChave);
    escrever(QStringLiteral("NFe") + SEM_DV + QStringLiteral(".xml"), semChave);
    escrever(QStringLiteral("protocolo.xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe><infNFe versao=\"4.00\"><emit><CNPJ>11222333000181"
             "</CNPJ></emit></infNFe></NFe><protNFe><infProt><chNFe>" +
                 PROTOCOLO.toLatin1() + "</chNFe></infProt></protNFe></nfeProc>");
    const struct {
        const char *caso;
        QString arquivo, chave;
        bool outraNoNome;
    } casos[] = {
        {"a real NFC-e renamed with another invoice's key", QStringLiteral("NFe") + OUTRA + QStringLiteral(".xml"),
         QStringLiteral("35261211444777000161650010000000991000000997"), true},
        {"a name of 44 digits that is no key", SEM_DV + QStringLiteral("-procNFe.xml"),
         QStringLiteral("35261211444777000161550010000012341123456784"), true},
        {"named by its own key", NFE_EMPRESA, QStringLiteral("35261211444777000161550010000012341123456784"), false},
        {"no key of its own, a whole key in the name", QStringLiteral("nota-") + OUTRA + QStringLiteral(".xml"), OUTRA, false},
        {"no key of its own, a name key with a wrong check digit", QStringLiteral("NFe") + SEM_DV + QStringLiteral(".xml"),
         QString(), false},
        {"the key of the invoice's protocol", QStringLiteral("protocolo.xml"), PROTOCOLO, false},
    };
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE XML NFE"_s);
    dlg->arquivo(dir.filePath(QStringLiteral("protocolo.xml")));
    t.DIRARQUIVONFE->click();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(t.File1->findItems(c.arquivo, Qt::MatchExactly).size(), 1);
        t.File1_Click(c.arquivo);
        EXPECT_EQ(t.LBLCHAVEACESSO->text(), c.chave);
        EXPECT_EQ(t.LBLUF_XML->text(), c.chave.mid(0, 2));
        EXPECT_EQ(t.LBLMESANO->text(), c.chave.mid(2, 4));
        EXPECT_EQ(t.LBLCNPJ->text(), c.chave.mid(6, 14));
        EXPECT_EQ(t.LBLNOTAFISCAL->text(), c.chave.mid(25, 9));
        EXPECT_EQ(t.LBLARQUIVO, c.arquivo);
        EXPECT_TRUE(t.LBLARQUIVOV->text().startsWith(c.arquivo));
        EXPECT_EQ(t.LBLARQUIVOV->text().contains(u"NÃO É A CHAVE DESTA NOTA"_s), c.outraNoNome)
            << t.LBLARQUIVOV->text().toStdString();
        // The longer caption still fits the desktop.
        EXPECT_LE(t.minimumSizeHint().width(), 1366);
        EXPECT_LE(t.width(), 1366);
    }
    EXPECT_TRUE(chaveNfeValida(OUTRA));
    EXPECT_TRUE(chaveNfeValida(PROTOCOLO));
    EXPECT_FALSE(chaveNfeValida(SEM_DV));
    EXPECT_FALSE(chaveNfeValida(OUTRA.left(43)));
    EXPECT_FALSE(chaveNfeValida(QStringLiteral("NFe") + OUTRA));
}

// An issuer known by its CPF: the copy takes its name and address, not
// the CPF, and the include starts as a company, as every include does; the
// user makes it a person and types the CPF.
TEST_P(ClienteNfe, IncluiPessoaDeEmitenteComCpf) {
    auto &t = abrir();
    abrirArquivo(t, NFE_CPF);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), u"NÃO CADASTRADO"_s);
    // A postal code we do not hold: one message, the rest is still copied.
    EXPECT_EQ(dlg->textos(), QStringList{MSG_CEP});
    EXPECT_TRUE(t.endPrincipal->LBLIDcep.isEmpty());
    EXPECT_EQ(t.endPrincipal->MSKCEP->Text(), "09999-999");
    EXPECT_TRUE(t.endPrincipal->TXTNUMERO->text().isEmpty());  // seven characters: not copied
    EXPECT_EQ(t.TXTNOMECLIENTE->text(), "JOAO DA SILVA PRODUTOR RURAL");
    EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
    EXPECT_EQ(t.MSKCPF->Text(), t.MSKCPF->textoVazio());

    t.BTCADASTRAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
    EXPECT_EQ(t.MSKCPF->Text(), t.MSKCPF->textoVazio());
    escolher(t.CMBCLASSE, u"PESSOA FISICA"_s);
    t.MSKCPF->setMaskText(QStringLiteral("529.982.247-25"));
    t.TXTFANTASIA->setText(QStringLiteral("SITIO SILVA"));
    t.TXTETIQUETA->setText(QStringLiteral("SILVA"));
    t.TXTRG->setText(QStringLiteral("998877"));
    cep(t.endPrincipal, QStringLiteral("01310-100"));
    t.endPrincipal->TXTNUMERO->setText(QStringLiteral("3"));
    dlg->limpar();
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT CPF FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "529.982.247-25");
    EXPECT_TRUE(valor("SELECT CNPJ FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).isNull());
    EXPECT_EQ(valor("SELECT CLASSE FROM SIS_RS_CLIENTE WHERE CRS = ?", {crs}).toString(), "F");
    EXPECT_EQ(valor("SELECT CPF FROM SIS_RS_PARTICIPANTE WHERE CRS = ?", {crs}).toString(), "529.982.247-25");
}

TEST_P(ClienteNfe, EmitenteJaClienteSoVisualiza) {
    sql("INSERT INTO SIS_RS_CLIENTE (IDcRS, IDtRS, RAZAO_SOCIAL, NOME_FILIAL, CMZ, CNPJ, CLASSE, SIT_REG) "
        "VALUES (4, 1, 'ARTEFATOS SA', 'ARTEFATOS FILIAL SP', 55, '11.444.777/0001-61', 'J', 'X')");
    auto &t = abrir();
    abrirArquivo(t, NFE_EMPRESA);
    // Also a deleted client counts; a branch shows its branch name.
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "CLIENTE");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "ARTEFATOS FILIAL SP");
    EXPECT_EQ(t.LBLCMZ, "55");
    EXPECT_FALSE(t.BTCADASTRAR->isVisible());
    EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
    EXPECT_TRUE(t.BTCancel->isVisible());
    t.BTCancel->click();
    EXPECT_EQ(t.LBLPROCESSO, "INICIAR");
}

// An issuer known only as a supplier is copied; the check leaves the
// supplier's keys on screen, yet the save inserts a new client and leaves
// the client that happens to hold the supplier's key as it was.
// An issuer known by its CPF is found among the suppliers as it is among
// the clients.
TEST_P(ClienteNfe, EmitenteComCpfJaFornecedor) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, CPF, CLASSE, SIT_REG) "
        "VALUES (7800, 7801, 1, 4, 'JOAO DA SILVA', '529.982.247-25', 'F', 'E')");
    auto &t = abrir();
    abrirArquivo(t, NFE_CPF);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "FORNECEDOR");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "JOAO DA SILVA");
    EXPECT_EQ(t.LBLCRS, "7800");
    EXPECT_EQ(t.LBLCMZ, "7801");
}

TEST_P(ClienteNfe, EmitenteFornecedorViraClienteNovo) {
    sql("INSERT INTO SIS_RS_FORNECEDOR (CRS, CMZ, IDcRS, IDtRS, RAZAO_SOCIAL, CNPJ, SIT_REG) "
        "VALUES (7700, 7701, 1, 4, 'ARTEFATOS FORNECEDORA SA', '11.444.777/0001-61', 'E')");
    sql("INSERT INTO SIS_RS_CLIENTE (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, CNPJ, CLASSE, SIT_REG) "
        "VALUES (7700, 1, 1, 'OUTRO CLIENTE LTDA', '11.222.333/0001-81', 'J', 'E')");
    auto &t = abrir();
    abrirArquivo(t, NFE_EMPRESA);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "FORNECEDOR");
    EXPECT_EQ(t.LBLRAZAOSOCIAL->text(), "ARTEFATOS FORNECEDORA SA");
    EXPECT_EQ(t.LBLCRS, "7700");
    EXPECT_EQ(t.LBLCMZ, "7701");
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.444.777/0001-61");
    ASSERT_TRUE(t.BTCADASTRAR->isVisible());
    t.BTCADASTRAR->click();
    EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
    EXPECT_EQ(t.LBLCMZ, "0");
    t.TXTETIQUETA->setText(QStringLiteral("ARTEF"));
    escolher(t.CMBINDICADORIE, u"1-CONTRIBUINTE DO ICMS"_s);
    t.CHKEND_ENTREGAIGUAL->setChecked(true);
    t.CHKEND_FATIGUAL->setChecked(true);
    const qint64 crs = salvar(t);
    ASSERT_GT(crs, 0) << dlg->textos().join(QLatin1Char('|')).toStdString();
    EXPECT_NE(crs, 7700);
    EXPECT_EQ(contar("SIS_RS_CLIENTE", "CNPJ = '11.444.777/0001-61'"), 1);
    EXPECT_EQ(valor(u"SELECT RAZAO_SOCIAL FROM SIS_RS_CLIENTE WHERE CRS = 7700"_s).toString(), "OUTRO CLIENTE LTDA");
    EXPECT_EQ(valor(u"SELECT CNPJ FROM SIS_RS_CLIENTE WHERE CRS = 7700"_s).toString(), "11.222.333/0001-81");
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING", "CRS = ?", {crs}), 1);
    EXPECT_EQ(contar("sis_rs_cliente_MARKETING", "CRS = 7700"), 0);
    EXPECT_EQ(contar("SIS_RS_PARTICIPANTE", "CRS = 7700"), 0);
    EXPECT_EQ(valor(u"SELECT RAZAO_SOCIAL FROM SIS_RS_FORNECEDOR WHERE CRS = 7700"_s).toString(), "ARTEFATOS FORNECEDORA SA");
}

TEST_P(ClienteNfe, NotaDaPropriaEmpresa) {
    sql("INSERT INTO SIS_RS_EMPRESA (RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES ('NOSSA EMPRESA SA', '11.444.777/0001-61', 'E')");
    auto &t = abrir();
    abrirArquivo(t, NFE_EMPRESA);
    EXPECT_EQ(t.LBLTIPORAZAO->text(), "EMPRESA");
    EXPECT_TRUE(t.LBLRAZAOSOCIAL->text().isEmpty());
}

TEST_P(ClienteNfe, ArquivoComEntidadeExternaNaoECopiado) {
    auto &t = abrir();
    abrirArquivo(t, NFE_DTD);
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos().first().contains(QStringLiteral("DTD")));
    EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
    EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
    EXPECT_TRUE(t.webTarget->toPlainText().isEmpty());
}

// The hostile files through the import screen: the pick and the preview
// each within a second, the reason in a message box, nothing copied, no
// end of the program.
TEST_P(ClienteNfe, ArquivoHostilMostraSeuMotivoSemTravar) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QVector<NfeHostil> hostis = escreverNfesHostis(dir);
    auto &t = abrir();
    for (const NfeHostil &h : hostis) {
        if (h.arquivo == QLatin1String("pasta.xml")) continue;  // the file list shows no folder
        SCOPED_TRACE(h.caso);
        operacao(t, u"IRS01-CADASTRAR CLIENTE XML NFE"_s);
        dlg->arquivo(dir.filePath(h.arquivo));
        t.DIRARQUIVONFE->click();
        ASSERT_EQ(t.File1->findItems(h.arquivo, Qt::MatchExactly).size(), 1);
        dlg->limpar();
        QElapsedTimer relogio;
        relogio.start();
        EXPECT_NO_THROW(t.File1_Click(h.arquivo));
        EXPECT_NO_THROW(t.BTVER->click());
        EXPECT_LT(relogio.elapsed(), 1000);
        EXPECT_EQ(dlg->textos(), QStringList{h.motivo});
        EXPECT_TRUE(t.webTarget->toPlainText().isEmpty());
        EXPECT_TRUE(t.TXTNOMECLIENTE->text().isEmpty());
        EXPECT_EQ(t.MSKCNPJ->Text(), t.MSKCNPJ->textoVazio());
        t.BTCancel->click();
    }
}

// The pick reads the file once for its labels and its preview: a file
// taken away after the pick still shows and copies what the pick read. An
// invoice whose key has a wrong check digit shows no key, and says why
// beside its name.
TEST_P(ClienteNfe, ArquivoLidoUmaVezEChaveComDigitoErrado) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(PASTA + QLatin1Char('/') + NFE_EMPRESA, dir.filePath(NFE_EMPRESA)));
    QFile original(PASTA + QLatin1Char('/') + NFE_EMPRESA);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray xml = original.readAll();
    const QByteArray boa = "35261211444777000161550010000012341123456784";
    ASSERT_TRUE(xml.contains("Id=\"NFe" + boa + "\""));
    xml.replace("Id=\"NFe" + boa + "\"", "Id=\"NFe35261211444777000161550010000012341123456785\"");
    xml.replace("<chNFe>" + boa + "</chNFe>", "<chNFe></chNFe>");
    const QString adulterada = QStringLiteral("adulterada.xml");
    {
        QFile f(dir.filePath(adulterada));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    auto &t = abrir();
    operacao(t, u"IRS01-CADASTRAR CLIENTE XML NFE"_s);
    dlg->arquivo(dir.filePath(NFE_EMPRESA));
    t.DIRARQUIVONFE->click();

    t.File1_Click(adulterada);
    EXPECT_EQ(t.LBLCHAVEACESSO->text(), QString());
    EXPECT_EQ(t.LBLCNPJ->text(), QString());
    EXPECT_EQ(t.LBLARQUIVOV->text(), adulterada + u" - A CHAVE DE ACESSO DESTA NOTA "
                                                   "(35261211444777000161550010000012341123456785) TEM O DÍGITO "
                                                   "VERIFICADOR ERRADO"_s);

    t.File1_Click(NFE_EMPRESA);
    EXPECT_EQ(t.LBLCHAVEACESSO->text(), QString::fromLatin1(boa));
    EXPECT_EQ(t.LBLARQUIVOV->text(), NFE_EMPRESA);
    ASSERT_TRUE(QFile::remove(dir.filePath(NFE_EMPRESA)));
    dlg->limpar();
    t.BTVER->click();
    EXPECT_TRUE(dlg->textos().isEmpty()) << dlg->textos().join(u'|').toStdString();
    EXPECT_TRUE(t.webTarget->toPlainText().contains(QStringLiteral("<emit>")));
    EXPECT_EQ(t.MSKCNPJ->Text(), "11.444.777/0001-61");
}

KORV_NOS_DOIS_MOTORES(ClienteNfe);

}  // namespace
